import QtQuick
import Tolmira

Panel {
    id: row
    property int type

    width: parent.cellWidth
    height: 160

    component Rate: Item {
        width: 132
        height: 21

        Label { objectName: "文本"; anchors.fill: parent; anchors.rightMargin: 6; size: Theme.small }
    }

    Item {
        objectName: "飞船数据"
        anchors.fill: parent

        Sprite { x: 10; y: 8; size: 72; sprite: "舰种/" + row.type }
        Label { objectName: "名称txt"; x: 94; y: 8; width: 220; size: 18; bold: true }
        Label { objectName: "花费txt"; x: 318; y: 10; width: parent.width - 328; horizontalAlignment: Text.AlignRight; size: 15; ink: Theme.gold }
        Grid {
            objectName: "属性列表"
            x: 94; y: 37
            columns: 3

            Rate { objectName: "攻击属性" }
            Rate { objectName: "暴击属性" }
            Rate { objectName: "暴击伤害属性" }
            Rate { objectName: "攻击速度" }
            Rate { objectName: "金币掉落" }
        }
        GemSlots { objectName: "装备列表"; x: 10; y: 88; cellSize: 64; spacing: 4; enabled: false }
        Button { objectName: "更换宝石btn"; x: 354; y: 92; width: 64; height: 56; caption: "更换\n宝石"; size: 15; tint: Theme.secondary }
        Button { objectName: "建造按钮btn"; x: 424; y: 92; width: 82; height: 56; caption: "升级"; size: 18 }
    }
}
