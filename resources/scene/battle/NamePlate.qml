import QtQuick
import Tolmira

Item {
    objectName: "名称边框"
    y: parent.height - 2
    width: parent.width
    height: 22

    Label { objectName: "名称"; anchors.fill: parent; centered: true; size: 15 }
}
