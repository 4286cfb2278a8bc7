import QtQuick
import Tolmira

// The header, tabs and list of a factory. Tab n stands for part type or ship class n.
Item {
    id: floor
    property var tabNames: []
    property alias icon: picture.sprite
    // Room left free below the list.
    property real footerHeight: 0

    anchors.fill: parent

    PageHeader {
        id: header

        Sprite { id: picture; y: 12; size: 36 }
        Label { objectName: "文本txt"; x: 44; height: header.height; bold: true; size: Theme.title; ink: Theme.accent }
        Item {
            objectName: "按钮框"
            x: header.width - 140

            Button { objectName: "分解按钮btn"; y: 6; width: 140; height: 48; size: Theme.small; tint: Theme.warning }
        }
    }
    Row {
        id: tabs
        objectName: "Tap"
        x: Theme.margin
        y: header.height
        spacing: 4

        Repeater {
            model: floor.tabNames

            // The game's colours suit a light page, so the face only takes a wash of its tint.
            Button {
                required property string modelData
                required property int index
                readonly property string value1: index + 1

                objectName: modelData + "页签"
                width: (header.width + tabs.spacing) / floor.tabNames.length - tabs.spacing
                caption: modelData + "工厂"
                size: Theme.small
                color: Qt.rgba(tint.r, tint.g, tint.b, pressed ? 0.5 : 0.12 + 0.25 * tint.hsvSaturation)
                border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.25 + 0.75 * tint.hsvSaturation)
                label.color: Qt.lighter(Theme.legible(label.ink), 1.4)
            }
        }
    }
    ListBox { below: tabs; anchors { topMargin: Theme.gap; bottomMargin: Theme.gap + floor.footerHeight } }
}
