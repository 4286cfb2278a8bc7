import QtQuick
import Tolmira

// A tick box with a caption. `value1` says what it stands for.
Rectangle {
    id: toggle
    property bool checked: false
    property string value1
    property alias caption: label.text

    implicitWidth: 96
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: area.pressed ? Theme.line : checked ? Theme.raised : Theme.well
    border.color: checked ? Theme.accent : Theme.line
    onCheckedChanged: stage.changed(this)

    Rectangle {
        x: 10; y: (toggle.height - height) / 2
        width: 20; height: 20; radius: 4
        color: toggle.checked ? Theme.primary : "transparent"
        border.color: toggle.checked ? Theme.accent : Theme.muted

        Label { anchors.fill: parent; visible: toggle.checked; text: "✓"; centered: true; bold: true }
    }
    Label { id: label; x: 38; width: toggle.width - 42; height: toggle.height }
    MouseArea { id: area; anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: toggle.checked = !toggle.checked }
}
