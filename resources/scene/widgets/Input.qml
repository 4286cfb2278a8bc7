import QtQuick
import Tolmira

// One line of typed text. It takes input methods and paste.
Rectangle {
    id: box
    property alias text: input.text
    property string placeholder
    property bool numeric: false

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
        font.pixelSize: Theme.body
        selectByMouse: true
        inputMethodHints: box.numeric ? Qt.ImhDigitsOnly : Qt.ImhNone
        // So that what is typed replaces the number, and is not joined to it.
        onActiveFocusChanged: if (activeFocus && box.numeric) selectAll()
    }
}
