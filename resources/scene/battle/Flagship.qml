import QtQuick
import Tolmira

// The game tints the two rings with the colours of the flagship's grade and of the grade below.
Item {
    id: ship
    objectName: "我方飞船"
    property color tint: "white"
    width: 128
    height: 128

    Sprite { size: 128; sprite: "特效/光环"; tint: Theme.legible(ship.tint); opacity: 0.35; turned: ship.rotation !== 0 }
    Item {
        id: ring
        objectName: "飞船边框2"
        property color tint: "white"
        anchors.fill: parent

        Sprite { anchors.centerIn: parent; size: 112; sprite: "特效/光环"; tint: Theme.legible(ring.tint); opacity: 0.7; turned: ship.rotation !== 0 }
    }
    Sprite { id: hull; objectName: "飞船"; size: 128; turned: ship.rotation !== 0 }
    Item { objectName: "shotPoint"; x: 128; y: 64 }
    NamePlate {}

    NumberAnimation { objectName: "我方攻击"; target: hull; property: "x"; from: -6; to: 0; duration: 100 }
}
