import QtQuick
import Tolmira

// One exchange of the ad shop.
Panel {
    property alias icon: picture.sprite
    property alias title: heading.text
    property alias hint: note.text

    x: Theme.margin
    width: parent.width - 2 * Theme.margin
    height: 132

    Sprite { id: picture; x: 12; y: 10; size: 48 }
    Label { id: heading; x: 70; y: 8; size: Theme.large; bold: true; ink: Theme.gold }
    Label { id: note; x: 70; y: 38; width: parent.width - 82; size: Theme.small; ink: Theme.muted }
    Label { objectName: "次数"; x: 14; y: 70; width: parent.width - 136 }
    Label { objectName: "兑换次数"; x: 14; y: 98; width: parent.width - 136; size: 15; ink: Theme.accent }
    Button { objectName: "兑换按钮"; x: parent.width - 112; y: 70; width: 100; height: 50; caption: "兑换"; size: 17 }
}
