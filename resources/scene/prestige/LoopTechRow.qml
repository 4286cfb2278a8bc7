import QtQuick
import Tolmira

// A reincarnation or dimension-up tech.
Panel {
    width: parent.cellWidth
    height: 80

    Label { objectName: "名称"; x: 12; y: 5; width: 200; size: 17; bold: true }
    Label { objectName: "等级"; x: 220; y: 7; width: 140; horizontalAlignment: Text.AlignRight; bold: true; ink: Theme.accent }
    Label { objectName: "描述"; x: 12; y: 31; width: 348; size: 15 }
    Label { objectName: "消耗"; x: 12; y: 54; width: 348; size: Theme.small; ink: Theme.gold }
    Button { objectName: "升级按钮"; x: parent.width - 104; y: 14; width: 96; height: 52; caption: "升级"; size: 17 }
}
