import QtQuick
import Tolmira

// The cost in one ore or part.
Item {
    property alias ink: label.ink

    width: 99
    height: 24

    Label { id: label; objectName: "文本"; width: parent.width - 4; height: parent.height; size: Theme.small; ink: Theme.muted }
}
