import QtQuick
import Tolmira

// The usual list of a page or dialog, "列表框/视图/Viewport/Content", between two neighbours or the edges.
Item {
    objectName: "列表框"
    default property alias rows: view.rows
    property alias columns: view.columns
    property alias spacing: view.spacing
    // What the rows leave free at the bottom.
    readonly property real spareHeight: height - view.contentHeight
    property Item below
    property Item above

    anchors {
        left: parent.left; right: parent.right
        top: below ? below.bottom : parent.top
        bottom: above ? above.top : parent.bottom
        leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.gap
    }

    ScrollView { id: view; anchors.fill: parent }
}
