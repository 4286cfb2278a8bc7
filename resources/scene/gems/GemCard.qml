import QtQuick
import Tolmira

// One gem with its attributes. Its children are its buttons.
Panel {
    id: card
    default property alias buttons: buttonRow.data
    property alias tag: tagLabel.text
    signal dismissed

    height: parent.height
    visible: false

    Blocker {}
    Sprite {
        objectName: "宝石"
        x: 8; y: 8; size: 48

        Sprite { objectName: "图片"; anchors.centerIn: parent; size: 32 }
    }
    Item {
        objectName: "宝石等级"
        x: 64; y: 7

        Label { objectName: "名称txt"; size: 17; bold: true }
        Label { id: tagLabel; x: 58; y: 4; size: 13; ink: Theme.muted }
        Label { objectName: "品质txt"; y: 26; size: 15; ink: Theme.gold }
        Label { objectName: "等级txt"; x: 38; y: 26; width: card.width - 130; size: 15; ink: Theme.accent }
    }
    GemCross { objectName: "关闭按钮"; onTapped: card.dismissed() }
    Column {
        objectName: "属性列表"
        x: 10; y: 60

        Repeater {
            model: 6

            Label { required property int index; objectName: "属性" + (index + 1); width: card.width - 20; height: 19; size: 15 }
        }
    }
    Row { id: buttonRow; objectName: "按钮框"; x: 8; y: card.height - 52; spacing: 6 }
}
