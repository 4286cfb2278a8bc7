import QtQuick
import Tolmira

// From the top: the resource bar, the battle, the page and the tab buttons.
Item {
    objectName: "游戏主页"
    anchors.fill: parent
    visible: false

    Item {
        id: upper
        objectName: "主页"
        width: parent.width
        height: battle.y + battle.height

        ResourceBar { id: resources }
        Battle { id: battle; y: resources.height }
        Row {
            anchors { right: parent.right; rightMargin: 6; top: battle.top; topMargin: 4 }

            IconButton { objectName: "新人按钮"; icon: "图标/新人"; caption: "指南" }
            IconButton { objectName: "任务按钮"; icon: "图标/任务"; caption: "目标"; current: pages.currentPage === "任务页面" }
            IconButton { objectName: "设置按钮"; icon: "图标/系统"; caption: "设置" }
        }
    }
    Pages {
        id: pages
        anchors { left: parent.left; right: parent.right; top: upper.bottom; bottom: tabs.top }
    }
    Rectangle {
        id: tabs
        anchors.bottom: parent.bottom
        width: parent.width
        height: 112
        color: Theme.well

        Rectangle { width: parent.width; height: 1; color: Theme.line }
        Grid {
            objectName: "底部按钮框"
            anchors.centerIn: parent
            columns: 6

            Repeater {
                model: ["主页", "飞船", "舰种", "旗舰", "宝石", "采矿", "零件", "组装", "副本", "符文", "商店", "系统"]

                IconButton {
                    required property string modelData
                    objectName: modelData + "按钮"
                    width: 89
                    height: 53
                    icon: "图标/" + modelData
                    caption: modelData
                    current: pages.currentPage === modelData + "页面"
                }
            }
        }
    }
}
