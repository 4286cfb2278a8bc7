import QtQuick
import Tolmira

// It has no cross: only a claim closes it.
Dialog {
    objectName: "离线弹出框"

    DialogPanel {
        objectName: "内容框"
        height: 540
        title: "离线收益"
        closable: false

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 56; size: 88; sprite: "图标/离线" }
        Label { objectName: "loading"; y: 270; width: parent.width; centered: true; size: Theme.large; ink: Theme.muted; text: "正在结算离线收益…" }
        Column {
            objectName: "列表框"
            x: 20; y: 156
            width: parent.width - 40
            spacing: 4

            OfflineLine { name: "战斗时间"; icon: "图标/离线" }
            OfflineLine { name: "战斗次数"; icon: "图标/攻击" }
            OfflineLine { name: "金币收益"; icon: "图标/金币"; ink: Theme.gold }
            OfflineLine { name: "宝石收益"; icon: "图标/宝石" }
            OfflineLine { name: "宝石出售"; icon: "图标/商店" }
            OfflineLine { name: "关卡"; icon: "图标/任务"; ink: Theme.good }
        }
        DialogButtons {
            Button { objectName: "领取按钮"; width: 200; height: 52; caption: "领取" }
            Button {
                objectName: "广告领取按钮"
                width: 200; height: 52
                tint: Theme.confirm

                Rectangle {
                    anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.top }
                    width: 66; height: 20; radius: 10
                    color: Theme.warning

                    Label { anchors.fill: parent; centered: true; bold: true; size: 13; text: "金币×2" }
                }
            }
        }
    }
}
