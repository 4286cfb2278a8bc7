import QtQuick
import Tolmira

// A dialog's backdrop. In the pop-up layer, a tap on it closes the layer when its name contains "弹出框".
Rectangle {
    anchors.fill: parent
    visible: false
    color: Theme.backdrop

    TapArea { onWheel: wheel => wheel.accepted = true }
}
