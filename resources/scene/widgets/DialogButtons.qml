import QtQuick
import Tolmira

// The row of buttons at the foot of a dialog.
Row {
    objectName: "按钮框"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    topPadding: 4
    bottomPadding: 18
    spacing: 20
}
