import QtQuick
import Tolmira

// A titled paragraph of help, as a row of a list.
Panel {
    property alias icon: picture.sprite
    property alias title: heading.text
    property alias body: words.text

    width: parent.cellWidth
    height: words.y + words.height + 10

    Sprite { id: picture; x: 12; y: 12; size: 36 }
    Label { id: heading; x: 60; y: 8; size: 17; bold: true; ink: Theme.gold }
    Paragraph { id: words; x: 60; y: 36; width: parent.width - 72; size: 15 }
}
