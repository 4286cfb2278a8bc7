import QtQuick
import Tolmira

// The panel in the middle of a Dialog. Its cross does what a tap on the backdrop does.
Rectangle {
    id: panel
    property alias title: heading.text
    property bool closable: true
    // The title strip, for the content to anchor below.
    readonly property alias header: strip

    anchors.centerIn: parent
    width: 500
    radius: 14
    color: Theme.page
    border { color: Theme.line; width: 2 }

    Item {
        anchors.fill: parent
        Blocker {}
    }
    Item {
        id: strip
        width: panel.width
        height: 56

        Label { id: heading; anchors.fill: parent; centered: true; bold: true; size: Theme.title; ink: Theme.accent }
        Label {
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            width: 48; height: 48
            visible: panel.closable
            text: "×"
            size: 30
            centered: true
            ink: cross.pressed ? Theme.text : Theme.muted

            MouseArea { id: cross; anchors.fill: parent; onClicked: stage.tap(panel.parent) }
        }
    }
}
