import QtQuick
import Tolmira

// An on/off switch. SwitchControl sets its pictures and shows one of the two handles.
Sprite {
    readonly property alias pressed: area.pressed

    width: 88
    height: Theme.touch
    opacity: pressed ? 0.8 : 1

    Sprite { objectName: "onhandle"; x: 46; y: 2; size: 40 }
    Sprite { objectName: "offhandle"; x: 2; y: 2; size: 40 }
    TapArea { id: area; cursorShape: Qt.PointingHandCursor }
}
