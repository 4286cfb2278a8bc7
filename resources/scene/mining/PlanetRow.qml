import QtQuick
import Tolmira

Panel {
    id: row
    property int planetType

    width: parent.cellWidth
    height: 70
    border.color: recall.visible ? Theme.good : Theme.line

    Sprite { x: 4; y: 13; size: 44; sprite: row.planetType ? "星球/" + row.planetType : "" }
    Label { objectName: "星球名称"; x: 52; y: 4; width: 92; height: 22; size: 15; bold: true }
    Label { x: 52; y: 26; text: "储量\n已采"; size: 13; ink: Theme.muted; lineHeight: 20; lineHeightMode: Text.FixedHeight }
    Label { objectName: "储备量"; x: 84; y: 26; width: 156; size: 13 }
    Label { objectName: "已采集数量"; x: 84; y: 46; width: 70; size: 13; ink: Theme.gold }
    Label { x: 156; y: 6; text: "用时\n\n矿船"; size: 13; ink: Theme.muted; lineHeight: 20; lineHeightMode: Text.FixedHeight }
    Label { objectName: "采集时间"; x: 186; y: 6; width: 56; size: 13 }
    Label { objectName: "矿船数量"; x: 186; y: 46; width: 56; size: 13 }
    Button { objectName: "派遣按钮"; x: row.width - 60; y: 10; width: 54; height: 50; caption: "派遣" }
    Button { id: recall; objectName: "撤回按钮"; x: row.width - 60; y: 10; width: 54; height: 50; caption: "撤回"; tint: Theme.confirm; visible: false }
}
