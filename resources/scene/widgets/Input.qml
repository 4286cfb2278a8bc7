import QtQuick
import Tolmira

// One line of typed text. It takes input methods and paste. Like a label, it shrinks its text to fit.
Rectangle {
    id: box
    property alias text: input.text
    property string placeholder
    property bool numeric: false
    readonly property int smallestPixelSize: 9

    implicitWidth: 120
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.well
    border.color: input.activeFocus ? Theme.accent : Theme.line
    onTextChanged: stage.changed(this)
    onVisibleChanged: input.focus = false

    Label {
        x: 10; width: box.width - 20; height: box.height
        text: box.placeholder
        ink: Theme.muted
        visible: !input.text && !input.preeditText
    }
    TextInput {
        id: input
        anchors.fill: parent
        leftPadding: 10; rightPadding: 10
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: Theme.text
        selectionColor: Theme.primary
        // The width of text scales with its size, so one measure at full size gives the size that fits.
        font.pixelSize: Math.max(box.smallestPixelSize,
                                 Math.min(Theme.body, Math.floor(Theme.body * (width - leftPadding - rightPadding) / fullSize.advanceWidth)))
        selectByMouse: true
        inputMethodHints: box.numeric ? Qt.ImhDigitsOnly : Qt.ImhNone
        // Out of focus the text shows from its start: a text set from outside leaves the cursor at its end, and
        // scrolling to that would hide the first digits.
        onTextChanged: if (!activeFocus) cursorPosition = 0
        onActiveFocusChanged: {
            if (!activeFocus) cursorPosition = 0
            // So that what is typed replaces the number, and is not joined to it.
            else if (box.numeric) selectAll()
        }
    }
    TextMetrics {
        id: fullSize
        font.pixelSize: Theme.body
        text: input.text + input.preeditText
    }
}
