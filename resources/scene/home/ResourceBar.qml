import QtQuick
import Tolmira

Rectangle {
    objectName: "顶部框"
    width: parent.width
    height: 76
    color: Theme.well

    component Counter: Panel {
        id: counter
        property alias ink: amount.ink
        width: 170
        height: 30

        Sprite { x: 5; y: 3; size: 24; sprite: "图标/" + counter.objectName }
        Label { id: name; x: 32; height: 30; text: counter.objectName; size: 12; ink: Theme.muted }
        Label {
            id: amount
            objectName: "数值"
            anchors { left: name.right; leftMargin: 4; right: parent.right; rightMargin: 10 }
            height: 30
            horizontalAlignment: Text.AlignRight
            bold: true
        }
    }

    Row {
        objectName: "资源框"
        x: 9; y: 6
        spacing: 6

        Counter { objectName: "金币"; ink: Theme.gold }
        Counter { objectName: "星币" }
        Counter { objectName: "科技点" }
    }
    Row {
        objectName: "矿石框"
        x: 9; y: 40
        spacing: 6

        Counter { objectName: "铜" }
        Counter { objectName: "银" }
        Counter { objectName: "金" }
    }
}
