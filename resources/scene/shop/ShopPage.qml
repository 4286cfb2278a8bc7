import QtQuick
import Tolmira

Page {
    objectName: "商店页面"

    PageHeader {
        id: header
        objectName: "按钮框"
        height: 64

        Sprite { y: 14; size: 36; sprite: "图标/星币" }
        Label { objectName: "星币"; x: 44; y: 7; width: 220; size: 18; bold: true; ink: Theme.gold }
        Label { objectName: "限免"; x: 44; y: 35; width: 104; size: 13; ink: Theme.accent }
        Label { x: 150; y: 35; text: "看满后当天免广告"; size: 13; ink: Theme.muted }
        Button { objectName: "广告星币按钮"; anchors.right: parent.right; y: 8; width: 230; height: 48; tint: Theme.special }
    }
    ListBox { below: header }
}
