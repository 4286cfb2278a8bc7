import QtQuick
import Tolmira

// Picks a whole number by a tap or a sideways drag. An upward or downward drag is left to the list it stands in.
Item {
    id: slider
    property real minimum: 0
    property real maximum: 0
    property real value: 0
    readonly property bool wholeNumbers: true
    readonly property real travel: width - handle.width

    implicitHeight: Theme.touch
    onValueChanged: stage.changed(this)

    Rectangle { id: track; y: (slider.height - 8) / 2; width: slider.width; height: 8; radius: 4; color: Theme.well }
    Rectangle { y: track.y; width: handle.x + 12; height: 8; radius: 4; color: Theme.primary }
    Rectangle {
        id: handle
        x: slider.maximum > slider.minimum
           ? slider.travel * (slider.value - slider.minimum) / (slider.maximum - slider.minimum) : 0
        y: (slider.height - height) / 2
        width: 24; height: 24; radius: 12
        color: slider.maximum > slider.minimum ? Theme.accent : Theme.line
    }
    MouseArea {
        property point pressedAt
        // Which way the pointer first went: Qt.Horizontal or Qt.Vertical, and 0 while this may still be a tap.
        property int direction: 0

        function follow(mouse) {
            const share = Math.max(0, Math.min(1, (mouse.x - handle.width / 2) / slider.travel))
            slider.value = Math.round(slider.minimum + share * (slider.maximum - slider.minimum))
        }

        anchors.fill: parent
        enabled: slider.maximum > slider.minimum
        preventStealing: pressed && direction === Qt.Horizontal
        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y)
            direction = 0
        }
        onPositionChanged: mouse => {
            const across = Math.abs(mouse.x - pressedAt.x)
            const along = Math.abs(mouse.y - pressedAt.y)
            if (!direction && Math.max(across, along) > drag.threshold) direction = across > along ? Qt.Horizontal : Qt.Vertical
            if (direction === Qt.Horizontal) follow(mouse)
        }
        onReleased: mouse => { if (!direction) follow(mouse) }
    }
}
