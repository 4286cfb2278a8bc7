import QtQuick
import Tolmira

// A tab page: hidden until chosen, and then covering the main page.
Rectangle {
    anchors.fill: parent
    visible: false
    color: Theme.page

    Blocker {}
}
