import QtQuick
import Tolmira

// A list that scrolls by drag and by wheel. Its rows stand in "Viewport/Content", and take `parent.cellWidth`
// as their width.
Item {
    id: view
    objectName: "视图"
    default property alias rows: content.data
    property alias columns: content.columns
    property alias spacing: content.spacing
    readonly property alias contentHeight: content.height
    // Opens at its last row, and returns there when rows come or go.
    property bool startsAtEnd: false
    property alias viewportName: viewport.objectName
    property alias contentName: content.objectName

    Flickable {
        id: viewport
        objectName: "Viewport"
        anchors.fill: parent
        clip: true
        contentHeight: content.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        onVisibleChanged: rewind()
        onContentHeightChanged: if (view.startsAtEnd) rewind()

        function rewind() { contentY = view.startsAtEnd ? Math.max(0, contentHeight - height) : 0 }

        Grid {
            id: content
            objectName: "Content"
            readonly property real cellWidth: Math.floor((view.width - spacing * (columns - 1)) / columns)
            readonly property real viewBottom: viewport.contentY + viewport.height
            width: view.width
            columns: 1
            spacing: 6
        }
    }
    Rectangle {
        x: view.width + 4
        y: viewport.visibleArea.yPosition * view.height
        width: 4
        height: viewport.visibleArea.heightRatio * view.height
        radius: 2
        color: Theme.line
        visible: viewport.contentHeight > view.height + 1
    }
}
