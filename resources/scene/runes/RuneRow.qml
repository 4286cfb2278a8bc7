import QtQuick
import Tolmira

Panel {
    id: row
    property alias icon: picture.sprite

    width: parent.cellWidth
    height: 132

    Sprite { id: picture; x: 10; y: 22; size: 88 }
    Label { objectName: "名称txt"; x: 108; y: 12; width: 296; size: Theme.large; bold: true }
    Paragraph { objectName: "描述txt"; x: 108; y: 46; width: 296; size: Theme.small; ink: Theme.muted }
    Label { objectName: "当前txt"; x: 108; y: 96; width: row.width - 118; size: 15; ink: Theme.good }
    Button { objectName: "升级按钮"; x: row.width - 102; y: 24; width: 92; height: 56; caption: "升级"; size: 18 }
}
