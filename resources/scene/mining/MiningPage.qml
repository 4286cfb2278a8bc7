import QtQuick
import Tolmira

// The mining ships and the planets stand side by side and scroll apart, so that both are always at hand.
Page {
    objectName: "采矿页面"

    PageHeader {
        id: header
        height: 52

        Sprite { y: 10; sprite: "图标/采矿" }
        Label { x: 40; height: parent.height; text: "星际采矿"; size: Theme.large; bold: true; ink: Theme.gold }
        Item {
            objectName: "队列"
            anchors { right: help.left; rightMargin: Theme.margin }
            width: 160
            height: parent.height

            Label { objectName: "文本"; anchors.fill: parent; horizontalAlignment: Text.AlignRight; bold: true; ink: Theme.accent }
        }
        Button { id: help; objectName: "帮助"; anchors.right: parent.right; y: 4; width: 72; caption: "帮助"; tint: Theme.secondary }
    }
    Item {
        objectName: "列表框"
        anchors { top: header.bottom; bottom: parent.bottom; left: header.left; right: header.right; bottomMargin: Theme.gap }

        Panel {
            id: summary
            objectName: "顶部数据"
            width: parent.width
            height: 82

            Sprite { x: 8; y: 5; size: 22; sprite: "图标/能量" }
            Bar { objectName: "能量值"; x: 34; y: 5; width: parent.width - 40 }
            Item {
                objectName: "按钮框"
                x: 10; y: 32
                width: parent.width - 16
                height: Theme.touch

                Item {
                    objectName: "等级边框"

                    Label { objectName: "文本"; width: 200; height: Theme.touch; size: 15; lineHeight: 0.9 }
                }
                Label { x: 210; y: 1; width: 140; centered: true; text: "距离星球刷新"; size: 13; ink: Theme.muted }
                Label { objectName: "刷新倒计时"; x: 210; y: 19; width: 140; centered: true; bold: true }
                Button { objectName: "刷新按钮"; anchors.right: parent.right; width: 140; size: 15; tint: Theme.special }
            }
        }
        Label { id: shipsTitle; x: 2; y: summary.height; height: 26; text: "矿船（空闲/外派/上限）"; size: 13; ink: Theme.muted }
        Label { x: planets.x + 2; y: summary.height; height: 26; text: "星球（撤回时带回矿石）"; size: 13; ink: Theme.muted }
        ScrollView {
            id: ships
            objectName: ""
            viewportName: ""
            contentName: "矿船列表"
            anchors { top: shipsTitle.bottom; bottom: parent.bottom }
            width: 200
        }
        ScrollView {
            id: planets
            objectName: "星球列表"
            anchors { top: ships.top; bottom: parent.bottom; left: ships.right; right: parent.right; leftMargin: Theme.margin }
        }
    }
}
