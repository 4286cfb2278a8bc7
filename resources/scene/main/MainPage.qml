import QtQuick
import Tolmira

Page {
    objectName: "主页页面"
    visible: true

    component Stat: Item {
        id: stat
        property string icon: objectName
        width: 246
        height: 36

        Sprite { y: 6; size: 24; sprite: "图标/" + stat.icon }
        Label { objectName: "文本"; x: 32; width: stat.width - 36; height: 36 }
    }
    component Arrow: Button { y: 6; width: 56; size: Theme.large; tint: Theme.secondary }
    component Selector: Panel {
        width: parent.width
        height: 56

        Label { objectName: "文本"; anchors.centerIn: parent; width: 250; centered: true; lineHeight: 0.9 }
        Arrow { objectName: "-1按钮"; x: 70; caption: "−" }
        Arrow { objectName: "+1按钮"; x: parent.width - 126; caption: "+" }
    }
    component Count: Label { width: 123; centered: true; ink: Theme.muted }
    component Gate: Button { width: 123; height: 60; size: Theme.large }

    Column {
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin

        Panel {
            width: parent.width
            height: 160

            Flow {
                objectName: "属性框"
                anchors { fill: parent; topMargin: 8; leftMargin: 12 }

                Stat { objectName: "攻击"; width: 492 }
                Stat { objectName: "暴击率" }
                Stat { objectName: "爆伤" }
                Stat { objectName: "攻速" }
                Stat { objectName: "金币" }
                Stat { objectName: "指挥" }
                Stat { objectName: "宝石" }
            }
        }
        Column {
            objectName: "调整关卡"
            width: parent.width
            spacing: 6

            Selector {
                objectName: "难度"

                Arrow { objectName: "min按钮"; x: 8; caption: "最低"; size: Theme.small }
                Arrow { objectName: "max按钮"; x: parent.width - 64; caption: "最高"; size: Theme.small }
            }
            Selector { objectName: "关卡等级" }
            Selector { objectName: "关卡单位" }
        }
        Column {
            spacing: 4

            Row {
                objectName: "功能区"
                spacing: Theme.gap

                Gate { objectName: "转生按钮"; caption: "转生·科技" }
                Gate { objectName: "轮回按钮"; caption: "轮回"; tint: Theme.special }
                Gate { objectName: "升维按钮"; caption: "升维"; tint: Theme.warning }
                Gate { objectName: "切换按钮"; caption: "切换2.0"; tint: Theme.confirm }
                Gate { objectName: "兑换按钮"; caption: "广告商城"; tint: Theme.confirm }
            }
            Row {
                objectName: "转生区"
                spacing: Theme.gap

                Count { objectName: "转生" }
                Count { objectName: "轮回" }
                Count { objectName: "升维" }
            }
        }
    }
}
