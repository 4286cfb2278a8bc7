import QtQuick
import Tolmira

Page {
    objectName: "组装页面"

    FactoryFloor {
        objectName: "页面"
        icon: "图标/组装"
        tabNames: ["护卫舰", "驱逐舰", "巡洋舰", "战列舰", "航母", "泰坦"]
        footerHeight: stock.height + 4
    }
    Row {
        id: stock
        objectName: "零件框"
        x: Theme.margin
        anchors { bottom: parent.bottom; bottomMargin: 6 }
        spacing: 4

        Repeater {
            model: ["船体", "火炮", "引擎", "装甲", "芯片"]

            Panel {
                required property string modelData

                objectName: modelData
                width: 100
                height: 46
                color: Theme.well

                Label { objectName: "文本"; x: 4; width: 92; height: 46; centered: true; size: Theme.small; lineHeight: 0.9; ink: Theme.good }
            }
        }
    }
    DismantleBox { title: "每种飞船只留一艘，可获得" }
}
