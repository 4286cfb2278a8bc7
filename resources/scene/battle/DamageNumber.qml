import QtQuick
import Tolmira

Item {
    z: 1
    width: 190
    height: 26

    Label {
        objectName: "伤害数值"
        width: parent.width
        height: parent.height
        centered: true
        bold: true
        size: 18
        ink: Qt.rgba(1, 0.92156863, 0.015686275, 1)
        style: Text.Raised
        styleColor: "black"

        NumberAnimation on y { from: 0; to: -52; duration: 700 }
        NumberAnimation on opacity { from: 1; to: 0; duration: 700; easing.type: Easing.InCubic }
    }
}
