import QtQuick
import Tolmira

Page {
    objectName: "舰种页面"

    PageHeader {
        id: header

        Label { height: parent.height; text: "舰种"; size: Theme.title; bold: true; ink: Theme.accent }
        Label { x: 60; height: parent.height; text: "解锁一个舰种的全部飞船后即可升级\n加成仅限未切换 2.0 的旧存档，舰种宝石没有效果"; size: Theme.small; ink: Theme.muted }
        Row {
            objectName: "升级挡位边框"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }

            Button { objectName: "挡位按钮btn"; labelName: "文本txt"; width: 100; height: 48; tint: Theme.secondary }
        }
    }
    ListBox {
        below: header

        ClassRow { objectName: "护卫舰"; type: 1 }
        ClassRow { objectName: "驱逐舰"; type: 2 }
        ClassRow { objectName: "巡洋舰"; type: 3 }
        ClassRow { objectName: "战列舰"; type: 4 }
        ClassRow { objectName: "航母"; type: 5 }
        ClassRow { objectName: "泰坦"; type: 6 }
    }
}
