import QtQuick
import Tolmira

// Makes its parent tappable. The tap goes to the nearest named object.
MouseArea {
    anchors.fill: parent
    onClicked: stage.tap(this)
}
