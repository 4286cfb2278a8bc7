import QtQuick
import Tolmira

Panel {
    id: row
    property alias icon: picture.sprite

    width: parent.cellWidth
    height: 160

    Sprite { id: picture; x: 10; y: 10; size: 88 }
    Label { objectName: "名称txt"; x: 108; y: 7; width: 256; size: Theme.large; bold: true }
    Label { objectName: "次数txt"; x: 374; y: 11; width: 132; size: 15; ink: Theme.accent }
    Paragraph { objectName: "描述txt"; x: 108; y: 38; width: row.width - 118; size: Theme.small; lineHeight: 0.9; ink: Theme.muted }
    Label { objectName: "奖励txt"; x: 108; y: 76; width: 256; ink: Theme.gold }
    Label { objectName: "难度txt"; x: 374; y: 77; width: 132; size: 15 }
    Row {
        x: 10; y: 107
        spacing: Theme.gap

        Button { objectName: "难度按钮"; width: 118; caption: "切换难度"; tint: Theme.secondary }
        Button { objectName: "重置按钮"; width: 118; caption: "重置"; tint: Theme.secondary }
        Button { objectName: "扫荡按钮"; width: 118; caption: "扫荡"; tint: Theme.confirm }
        Button { objectName: "挑战按钮"; width: 118; caption: "挑战" }
    }
}
