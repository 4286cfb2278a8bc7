import QtQuick
import Tolmira

// The strip over the bag: its count and the two sale buttons.
Item {
    objectName: "按钮框"
    property alias countX: count.x

    x: Theme.margin
    width: parent.width - 2 * Theme.margin
    height: Theme.touch + Theme.gap

    Item {
        id: count
        objectName: "数量框"
        width: bulk.x - x - 4
        height: Theme.touch

        Label { objectName: "数量文本"; anchors.fill: parent; size: 15; ink: Theme.muted }
    }
    Button { id: bulk; objectName: "批量出售按钮"; x: auto.x - width - 6; width: 76; size: 15; caption: "批量出售"; tint: Theme.warning }
    Button { id: auto; objectName: "自动出售按钮"; x: parent.width - width; width: 76; size: 15; caption: "自动出售"; tint: Theme.secondary }
}
