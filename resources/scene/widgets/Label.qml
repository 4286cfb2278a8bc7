import QtQuick
import Tolmira

// A plain label. Given a width, it shrinks its text to fit.
Text {
    property color ink: Theme.text
    property int size: Theme.body
    property bool bold: false
    property bool centered: false

    color: Theme.legible(ink)
    textFormat: Text.PlainText
    font.pixelSize: size
    font.bold: bold
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 9
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
