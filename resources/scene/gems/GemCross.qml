import QtQuick
import Tolmira

// The cross in the corner of a panel.
Label {
    signal tapped
    readonly property alias pressed: area.pressed

    anchors.right: parent.right
    width: Theme.touch
    height: Theme.touch
    text: "×"
    size: 28
    centered: true
    ink: pressed ? Theme.text : Theme.muted

    MouseArea { id: area; anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: parent.tapped() }
}
