import QtQuick
import Tolmira

// A label that reads <b> and <color=…>, and no other markup.
Item {
    id: rich
    property string text
    property alias ink: label.ink
    property alias size: label.size
    property alias centered: label.centered

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label
        anchors.fill: parent
        textFormat: Text.StyledText
        text: stage.styled(rich.text)
    }
}
