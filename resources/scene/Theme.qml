pragma Singleton
import QtQuick

// The one dark space theme: every colour and size that the scene shares.
QtObject {
    readonly property color space: "#060A18"
    readonly property color page: "#0C1328"
    readonly property color panel: "#151F3D"
    readonly property color raised: "#1E2B52"
    readonly property color well: "#090E20"
    readonly property color line: "#2E3F72"
    readonly property color backdrop: "#C003060F"

    readonly property color text: "#EAF0FF"
    readonly property color muted: "#98A7CE"
    readonly property color accent: "#4FD1FF"
    readonly property color gold: "#FFD05A"
    readonly property color good: "#6EE7A0"
    readonly property color bad: "#FF7484"

    // Button faces.
    readonly property color primary: "#1F6FDB"
    readonly property color secondary: "#2F3F73"
    readonly property color confirm: "#1B8A5A"
    readonly property color special: "#7A45D6"
    readonly property color warning: "#B8651B"
    readonly property color danger: "#B93449"

    readonly property int small: 14
    readonly property int body: 16
    readonly property int large: 19
    readonly property int title: 22

    readonly property int touch: 44
    readonly property int gap: 8
    readonly property int margin: 12
    readonly property int radius: 8

    // The canvas's zoom, which Main keeps current: sprites are drawn at it. Qt multiplies every source size by the
    // screen's device pixel ratio itself.
    property real density: 1
    // The screen's device pixel ratio, which Main keeps current too.
    property real pixelRatio: 1

    // Lifts a dark colour until it can be read on the panels.
    function legible(ink: color): color {
        const luma = 0.299 * ink.r + 0.587 * ink.g + 0.114 * ink.b
        return luma >= 0.6 ? ink : Qt.tint(ink, Qt.rgba(1, 1, 1, (0.6 - luma) / (1 - luma)))
    }
}
