import QtQuick
import Tolmira

// An icon over a short caption.
Rectangle {
    id: button
    property alias icon: picture.sprite
    property alias caption: label.text
    property bool current: false
    readonly property alias pressed: area.pressed

    implicitWidth: 48
    implicitHeight: 48
    radius: Theme.radius
    color: pressed ? Theme.line : current ? Theme.raised : "transparent"
    border.color: current ? Theme.accent : "transparent"

    Sprite {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 3
        size: button.height - 22
        opacity: button.current || button.pressed ? 1 : 0.85
    }
    Label {
        id: label
        anchors { bottom: parent.bottom; bottomMargin: 1 }
        width: parent.width
        centered: true
        size: 13
        bold: button.current
        ink: button.current ? Theme.accent : Theme.muted
    }
    TapArea { id: area; cursorShape: Qt.PointingHandCursor }
}
