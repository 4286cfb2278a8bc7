import QtQuick
import Tolmira

// Stands in for a rewarded video.
Rectangle {
    id: ad
    objectName: "广告界面"
    property int secondsLeft

    anchors.fill: parent
    visible: false
    color: Theme.space

    Blocker {}
    Column {
        anchors.centerIn: parent
        spacing: 16

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; size: 140; sprite: "图标/广告" }
        Label { width: 460; centered: true; text: "模拟广告"; size: 34; bold: true }
        Paragraph { width: 460; centered: true; ink: Theme.muted; text: "此版本未接入广告平台，用这个画面代替激励视频。\n提前关闭不会获得奖励。" }
        Label { width: 460; centered: true; text: ad.secondsLeft + " 秒后获得奖励"; size: 26; ink: Theme.gold }
    }
    Button {
        objectName: "关闭按钮"
        anchors { right: parent.right; top: parent.top; margins: 16 }
        caption: "关闭"
        tint: Theme.secondary
    }
}
