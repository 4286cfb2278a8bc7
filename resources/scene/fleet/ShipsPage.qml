import QtQuick
import Tolmira

Page {
    objectName: "飞船页面"

    PageHeader {
        id: header

        Item {
            objectName: "秒伤边框"
            width: 230
            height: parent.height

            Sprite { y: 12; size: 36; sprite: "图标/攻击" }
            Label { objectName: "秒伤txt"; x: 44; width: 186; height: parent.height; bold: true; ink: Theme.gold; lineHeight: 0.9 }
        }
        Row {
            objectName: "升级挡位边框"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Button { objectName: "旗舰编队"; width: 150; height: 48; size: Theme.small; tint: Theme.secondary }
            Button { objectName: "挡位按钮btn"; labelName: "文本txt"; width: 100; height: 48; tint: Theme.secondary }
        }
    }
    ListBox { id: list; below: header }
    Label {
        anchors { bottom: parent.bottom; bottomMargin: 24 }
        width: parent.width
        visible: list.spareHeight > 70
        centered: true
        text: "第一次升级即买下飞船，攻击随之提高\n买下后，更强的下一种在下次打开本页时列出，升到 5 级则立即出现"
        size: Theme.small
        ink: Theme.muted
    }
}
