import QtQuick
import Tolmira

// Makes its parent tappable. The tap goes to the nearest named object.
MouseArea {
    // For a button that turns into another: the second click of a double click does not press the new one.
    property string purpose

    anchors.fill: parent
    onClicked: stage.tap(this)
}
