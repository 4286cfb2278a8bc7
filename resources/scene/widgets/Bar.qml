import QtQuick
import Tolmira

// A gauge with a label "文本" on it.
Rectangle {
    id: bar
    property real minimum: 0
    property real maximum: 1
    property real value: 0
    property color tint: Theme.primary

    implicitHeight: 22
    radius: 5
    color: Theme.well
    border.color: Theme.line

    Rectangle {
        x: 2; y: 2
        width: bar.maximum > bar.minimum ? (bar.width - 4) * (bar.value - bar.minimum) / (bar.maximum - bar.minimum) : 0
        height: bar.height - 4
        radius: 3
        color: bar.tint
    }
    Label { objectName: "文本"; x: 6; width: bar.width - 12; height: bar.height; centered: true; size: Theme.small }
}
