import QtQuick
import Tolmira

// The battle. The ships stand at the same height, so that a shot flies straight from one to the other.
Item {
    objectName: "战斗框"
    width: parent.width
    height: 264
    clip: true

    Sprite { width: parent.width; height: parent.height; sprite: "背景/战场" }
    Item {
        objectName: "关卡边框"
        x: Theme.margin; y: 4
        width: 370; height: 28

        Label { objectName: "关卡"; anchors.fill: parent; text: "正在搜索敌舰…"; size: 18; bold: true }
    }
    Item {
        objectName: "血量框"
        x: Theme.margin; y: 34
        width: 370; height: 22

        Bar { objectName: "血量"; anchors.fill: parent; tint: Theme.danger }
    }
    Item {
        objectName: "战斗区域"
        y: 62
        width: parent.width
        height: 150

        Flagship { x: 36 }
        EnemyShip { x: 376 }
        Item {
            objectName: "攻击提示"
            x: 166; y: 20; width: 208; height: 26
            visible: false

            Label { objectName: "文本"; anchors.fill: parent; centered: true; bold: true; size: 18; ink: "#FF9BE8" }
        }
    }
    Column {
        objectName: "奖励框"
        x: 170
        y: 212 - height
        width: 200
        spacing: 2
    }
    Row { objectName: "buffer边框"; x: 8; y: 218; spacing: 3 }
    Item {
        objectName: "战斗倒计时"
        x: 394; y: 196
        width: 136; height: 64

        Label { objectName: "倒计时文本"; x: -194; y: -136; width: 140; centered: true; text: "战斗倒计时30s"; size: Theme.small; ink: Theme.muted }
        Button {
            objectName: "自动关卡"
            y: 20
            width: parent.width
            size: 15
            tint: caption.endsWith("关") ? Theme.warning : Theme.secondary
        }
    }
}
