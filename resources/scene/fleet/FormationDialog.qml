import QtQuick
import Tolmira

Dialog {
    objectName: "旗舰编队弹出框"

    DialogPanel {
        objectName: "内容框"
        height: 720

        Item {
            id: header
            objectName: "标题框"
            x: 56
            width: parent.width - 112
            height: 56

            Label { objectName: "标题txt"; anchors.fill: parent; centered: true; bold: true; size: Theme.title; ink: Theme.accent }
        }
        ListBox { below: header; above: footer }
        Item {
            id: footer
            objectName: "按钮框"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 68

            Button { objectName: "编队按钮"; anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 220; height: 48; caption: "确认编队" }
        }
    }
}
