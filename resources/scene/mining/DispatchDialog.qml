import QtQuick
import Tolmira

Dialog {
    objectName: "采矿弹出框"

    DialogPanel {
        id: panel
        objectName: "派遣框"
        height: 600
        title: "派遣采矿舰队"

        Item {
            id: teamSize
            objectName: "采矿舰队数量"
            anchors { top: panel.header.bottom; left: parent.left; right: parent.right }
            height: 40

            RichLabel { objectName: "文本"; width: parent.width; height: 28; centered: true; size: 18 }
        }
        ListBox { below: teamSize; above: footer }
        Column {
            id: footer
            objectName: "按钮框"
            anchors { bottom: parent.bottom; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }
            spacing: 4

            Label { width: 220; centered: true; text: "每次派遣消耗 10 点能量"; size: Theme.small; ink: Theme.muted }
            Button { objectName: "派遣按钮"; width: 220; height: 48; caption: "派遣" }
        }
    }
}
