import QtQuick
import Tolmira

// One group of the settings page: a heading and a hint, over a row of controls.
Panel {
    id: card
    default property alias controls: row.data
    property alias icon: picture.sprite
    property alias title: heading.text
    property alias hint: note.text
    // The width of a control that shares the row with one other.
    readonly property real half: (row.width - row.spacing) / 2

    width: parent.width
    height: 116

    children: [
        Sprite { id: picture; x: Theme.margin; y: 12; size: 32 },
        Label { id: heading; x: 52; y: 12; height: 32; size: 17; bold: true; ink: Theme.gold },
        Label {
            id: note
            x: 150; y: 12; width: card.width - x - Theme.margin; height: 32
            horizontalAlignment: Text.AlignRight
            size: Theme.small
            ink: Theme.muted
        },
        Row { id: row; x: Theme.margin; y: 56; width: card.width - 2 * x; height: 48; spacing: Theme.margin }
    ]
}
