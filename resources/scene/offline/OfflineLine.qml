import QtQuick
import Tolmira

// One figure of the offline dialog, behind its icon.
Panel {
    property alias name: label.objectName
    property alias icon: picture.sprite
    property alias ink: label.ink

    width: parent.width
    height: 44

    Sprite { id: picture; x: 10; y: 8; size: 28 }
    Label { id: label; x: 48; width: parent.width - 58; height: parent.height }
}
