import QtQuick
import Tolmira

// What the reincarnation and dimension-up dialogs share. Each adds its own cards above the list.
Dialog {
    id: dialog
    property alias cards: top.data
    property string loop
    property alias warning: box.message

    DialogPanel {
        objectName: "主边框"
        height: 860
        title: dialog.loop

        Item { id: top; width: parent.width; height: childrenRect.y + childrenRect.height + Theme.margin }
        ListBox { below: top; above: footer }
        DialogButtons {
            id: footer

            Button { objectName: "挑战按钮"; width: 260; height: 52; caption: "挑战" + dialog.loop + "BOSS"; size: 18; tint: Theme.special }
        }
    }
    ConfirmBox { id: box; title: "挑战" + dialog.loop + "BOSS" }
}
