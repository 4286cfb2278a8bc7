import QtQuick
import Tolmira

// One gem or an empty place.
Sprite {
    id: cell
    objectName: "宝石格"
    property alias emptyText: hint.text
    readonly property alias pressed: area.pressed

    size: 68
    opacity: pressed ? 0.7 : 1

    Sprite { objectName: "图片"; x: (cell.size - size) / 2; y: x; size: Math.round(cell.size * 0.44); visible: false }
    Label { objectName: "等级"; x: 5; y: cell.size - 21; width: cell.size - 10; height: 16; centered: true; size: 12; minimumPixelSize: 7; visible: false }
    Label { objectName: "品质"; x: 7; y: 4; height: 16; size: 12; visible: false }
    // Hidden, it is square: the software renderer paints a rounded outline's corners as it makes the item's
    // node, which a hundred hidden cells would pay for when the board first shows.
    Rectangle { objectName: "选中"; anchors.fill: parent; radius: visible ? Theme.radius : 0; color: "transparent"; border { color: Theme.accent; width: 2 } visible: false }
    Sprite { objectName: "锁"; x: cell.size - 22; y: 4; size: 18; sprite: "第二/锁定2"; visible: false }
    Label { id: hint; objectName: "背景文字"; anchors.fill: parent; centered: true; size: 13; ink: Theme.muted }
    TapArea { id: area }
}
