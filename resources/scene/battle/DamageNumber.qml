import QtQuick
import Tolmira

Item {
    id: number
    z: 1.5
    width: 190
    height: 26
    // Hidden rather than transparent, so that the older ones leave the scene graph and cost no frame.
    visible: Effects.newestNumber === number && !Effects.battleCovered
    Component.onCompleted: Effects.newestNumber = number

    Label {
        id: label
        objectName: "伤害数值"
        width: parent.width
        height: parent.height
        centered: true
        bold: true
        size: 20
        // Set in place of `ink`: this yellow is legible as it is, and the fade below animates it.
        color: "#ffeb04"
        style: Text.Outline
        styleColor: "black"
    }
    ParallelAnimation {
        running: number.visible

        NumberAnimation { target: label; property: "y"; from: -34; to: -56; duration: 700; easing.type: Easing.OutQuad }
        // The text fades by its colours: Qt paints text at an opacity below one by a far slower path.
        NumberAnimation { target: label; properties: "color.a,styleColor.a"; from: 1; to: 0; duration: 700; easing.type: Easing.InCubic }
    }
}
