import QtQuick
import Tolmira

Item {
    id: number
    z: 1.5
    width: 190
    height: 26
    opacity: Effects.newestNumber === number && !Effects.battleCovered ? 1 : 0
    Component.onCompleted: Effects.newestNumber = number

    Label {
        id: label
        objectName: "伤害数值"
        width: parent.width
        height: parent.height
        centered: true
        bold: true
        size: 20
        ink: Qt.rgba(1, 0.92156863, 0.015686275, 1)
        style: Text.Outline
        styleColor: "black"
    }
    ParallelAnimation {
        running: number.opacity > 0

        NumberAnimation { target: label; property: "y"; from: -34; to: -56; duration: 700; easing.type: Easing.OutQuad }
        NumberAnimation { target: label; property: "opacity"; from: 1; to: 0; duration: 700; easing.type: Easing.InCubic }
    }
}
