import QtQuick
import Tolmira

Page {
    objectName: "符文页面"

    component Counter: Label {
        property alias icon: picture.sprite

        width: 172
        height: 64
        leftPadding: 56
        bold: true
        lineHeight: 0.9
        ink: Theme.gold

        Sprite { id: picture; x: 8; y: 12; size: 40 }
    }

    Row {
        id: counters
        objectName: "数据框"
        x: Theme.margin

        Counter { objectName: "神暴碎片"; icon: "碎片/1" }
        Counter { objectName: "神速碎片"; icon: "碎片/2" }
        Counter { objectName: "矿船碎片"; icon: "碎片/3" }
    }
    ListBox { below: counters }
}
