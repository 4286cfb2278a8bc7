import QtQuick
import Tolmira

// The whole scene. The canvas is 540 logical pixels wide and at least 960 high, scaled to fit the window.
Rectangle {
    id: main
    anchors.fill: parent
    color: Theme.space

    readonly property real zoom: Math.max(0.1, Math.min(width / 540, height / 960))
    Binding { target: Theme; property: "density"; value: main.zoom }
    Binding { target: Theme; property: "pixelRatio"; value: Screen.devicePixelRatio }

    Item {
        objectName: "Canvas"
        width: 540
        height: Math.max(960, Math.min(1200, Math.round(main.height / main.zoom)))
        x: Math.round((main.width - width * scale) / 2)
        y: Math.round((main.height - height * scale) / 2)
        transformOrigin: Item.TopLeft
        scale: main.zoom
        clip: true

        StartScreen {}
        HomeScreen {}
        // The battle's effects are made here, from z 1: over the home screen and under the rest.
        Dialogs { z: 2 }
        AdScreen { z: 3 }
        Column {
            objectName: "提示框"
            z: 4
            y: 250
            width: parent.width
            spacing: 6
        }
    }
}
