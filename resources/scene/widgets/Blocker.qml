import QtQuick
import Tolmira

// Keeps clicks and the wheel from what lies behind its parent.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
