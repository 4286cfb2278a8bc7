import QtQuick
import Tolmira

Item {
    width: parent.width
    height: words.height + 18

    Rectangle {
        anchors.centerIn: parent
        width: words.contentWidth + 44
        height: parent.height
        radius: 20
        color: "#F01E2B52"
        border.color: Theme.accent
    }
    Paragraph {
        id: words
        objectName: "Text"
        x: 44; y: 9
        width: parent.width - 88
        centered: true
        size: 17
        maximumLineCount: 4
        elide: Text.ElideRight
    }
}
