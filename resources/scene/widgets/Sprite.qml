import QtQuick
import Tolmira

// A picture of resources/sprites, stretched to the item and multiplied by `tint`. It is drawn only while shown.
Image {
    property string sprite
    property color tint: "white"
    property real size: 32
    // A long list leaves its rows out of view undrawn.
    property bool inView: true
    // Set by a parent that turns it, which it cannot see for itself.
    property bool turned: false

    // Drawn pixel for pixel, a picture is the same smoothed or not, and Qt blends an unsmoothed one directly
    // instead of span by span.
    smooth: turned || rotation !== 0 || scale !== 1 || Theme.density * Theme.pixelRatio !== 1
    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(width * Theme.density), Math.ceil(height * Theme.density))
    source: visible && inView && sprite ? "image://sprite/" + tint.toString().slice(1).padStart(8, "f") + "/" + sprite : ""
}
