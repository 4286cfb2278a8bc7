import QtQuick
import Tolmira

Item {
    id: card
    property bool owned: false
    readonly property bool deployed: background.sprite === "第二/Item边框亮2"
    // Drawing every picture at once would hold up the page, so each waits until the list is scrolled to it.
    readonly property Item sheet: parent.parent
    readonly property bool reached: Positioner.index >= 0 && Positioner.index * height + sheet.y < sheet.parent.height

    width: parent.cellWidth
    height: 170

    Sprite { id: background; objectName: "背景"; width: card.width; height: card.height }
    Item {
        id: frame
        objectName: "旗舰图片框"
        property string sprite
        // The grade's colour. Some are near black, so the frame is drawn in a lifted one.
        property color tint: Theme.line

        x: 14; y: 15
        width: 140; height: 140

        Sprite { id: outline; size: frame.width; sprite: card.reached ? frame.sprite : ""; tint: Theme.legible(frame.tint) }
        Item {
            objectName: "飞船"
            property string sprite

            Sprite { x: 10; y: 10; size: 120; sprite: card.reached ? parent.sprite : ""; opacity: card.owned ? 1 : 0.7 }
        }
        Rectangle {
            id: badge
            objectName: "遮挡背景"
            property color tint

            x: 152; y: 0
            width: 42; height: 26
            radius: 6
            color: tint
            border.color: outline.tint
        }
        Label { objectName: "名称"; x: 202; width: 176; height: badge.height; size: Theme.large; bold: true }
        Label {
            objectName: "类型"
            anchors.fill: badge
            centered: true
            bold: true
            color: Qt.colorEqual(outline.tint, badge.tint) ? Theme.space : Theme.text
        }
    }
    Column { objectName: "属性框"; x: 166; y: 46; width: 222 }
    Item {
        objectName: "按钮框"
        x: card.width - 120
        y: 26

        Button {
            objectName: "解锁"
            width: 104; height: 60
            purpose: card.owned ? "upgrade" : "unlock"
            tint: card.owned ? Theme.primary : Theme.warning
        }
        Button {
            objectName: "上阵"
            y: 70; width: 104; height: 48
            tint: card.deployed ? Theme.confirm : Theme.secondary
            opacity: card.owned ? 1 : 0.45
        }
    }
}
