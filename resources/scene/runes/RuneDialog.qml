import QtQuick
import Tolmira

// What the rune dialogs share. Its children are the headings of the list's columns.
Dialog {
    default property alias headings: columns.data
    property alias title: heading.text

    DialogPanel {
        id: panel
        objectName: "主边框"
        height: 570

        Label { id: heading; objectName: "标题txt"; width: panel.width; height: 56; centered: true; bold: true; size: Theme.title; ink: Theme.accent }
        Item {
            objectName: "数量框"
            y: 56

            Label { objectName: "文本"; x: 16; width: panel.width - 32; centered: true; bold: true; size: 17; ink: Theme.gold }
        }
        Item {
            objectName: "说明框"
            y: 86

            Label { objectName: "文本"; x: 16; width: panel.width - 32; height: 48; centered: true; size: Theme.small; ink: Theme.muted }
        }
        Row { id: columns; objectName: "标题"; x: Theme.margin; y: 136 }
        Item {
            objectName: "列表框"
            anchors { fill: parent; margins: Theme.margin; topMargin: 174; bottomMargin: 76 }

            ScrollView { anchors.fill: parent; spacing: 4; startsAtEnd: true }
        }
        Item {
            objectName: "按钮框"
            y: panel.height - 64

            Button { objectName: "升级按钮"; x: (panel.width - width) / 2; width: 220; height: 48; caption: "升级" }
        }
    }
}
