import QtQuick
import Tolmira

// A button whose first child is its label. The game binds any object that has the property `pressed`.
Rectangle {
    id: button
    property alias caption: label.text
    property alias labelName: label.objectName
    property alias size: label.size
    property alias label: label
    property alias purpose: area.purpose
    property color tint: Theme.primary
    readonly property alias pressed: area.pressed

    implicitWidth: 112
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: pressed ? Qt.lighter(tint, 1.35) : tint
    border.color: Qt.lighter(tint, 1.35)

    Label {
        id: label
        objectName: "文本"
        x: 6
        y: button.pressed ? 1 : 0
        width: button.width - 12
        height: button.height
        centered: true
        bold: true
        lineHeight: lineCount > 1 ? 0.85 : 1
    }
    TapArea { id: area; cursorShape: Qt.PointingHandCursor }
}
