import QtQuick
import Tolmira

// The strip at the top of a page, for its title and buttons.
Item {
    objectName: "标题框"
    x: Theme.margin
    width: parent.width - 2 * Theme.margin
    height: 60
}
