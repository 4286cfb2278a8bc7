import QtQuick
import Tolmira

// A switch with its caption, as one control of a SettingsCard.
Rectangle {
    property alias name: toggle.objectName
    property alias caption: label.text

    height: 48
    radius: Theme.radius
    color: Theme.raised

    Label { id: label; x: Theme.margin; height: parent.height }
    Switch { id: toggle; x: parent.width - width - 6; y: 2 }
}
