import QtQuick
import Tolmira

Item {
    objectName: "敌方飞船"
    readonly property string tag: "enemy"
    readonly property int colliderLayer: 1
    readonly property real colliderRadius: 50
    width: 128
    height: 128
    visible: false

    Item {
        id: body
        objectName: "飞船边框2"
        width: 128
        height: 128

        // The dimension-up boss is the one enemy that has no sprite name.
        Sprite { size: 128; sprite: hull.sprite === "怪物/" ? "怪物/升维怪物" : "" }
        Sprite { id: hull; objectName: "飞船"; size: 128 }
        Sprite { id: flash; anchors.centerIn: parent; size: 110; sprite: "特效/闪光"; opacity: 0 }
    }
    NamePlate {}

    ParallelAnimation {
        objectName: "角色受伤"

        NumberAnimation { target: body; property: "x"; from: 5; to: 0; duration: 120 }
        NumberAnimation { target: flash; property: "opacity"; from: 0.8; to: 0; duration: 120 }
    }
}
