import QtQuick
import Tolmira

// A picture of resources/sprites, stretched to the item and multiplied by `tint`. It is drawn only while shown.
Image {
    property string sprite
    property color tint: "white"
    property real size: 32
    // A long list leaves its rows out of view undrawn.
    property bool inView: true

    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(width * Theme.density), Math.ceil(height * Theme.density))
    source: visible && inView && sprite ? "image://sprite/" + tint.toString().slice(1).padStart(8, "f") + "/" + sprite : ""
}
