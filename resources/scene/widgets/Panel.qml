import QtQuick
import Tolmira

// The card that rows and groups stand on.
Rectangle {
    radius: Theme.radius
    color: Theme.panel
    border.color: Theme.line
}
