import QtQuick
import Tolmira

// The card at the top of a prestige dialog: the loop's icon beside a column of labels.
Panel {
    objectName: "说明框"
    default property alias lines: column.data
    property alias icon: picture.sprite

    x: Theme.margin
    y: 56
    width: parent.width - 2 * Theme.margin
    height: column.height + 20

    Sprite { id: picture; x: 10; anchors.verticalCenter: parent.verticalCenter; size: 64 }
    Column { id: column; x: 84; y: 10; width: parent.width - 94; spacing: 3 }
}
