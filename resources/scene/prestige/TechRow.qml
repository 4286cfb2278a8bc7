import QtQuick
import Tolmira

Panel {
    width: parent.cellWidth
    height: 104

    Label { objectName: "名称txt"; x: 12; y: 6; width: 180; size: 17; bold: true }
    Label { objectName: "限制等级txt"; x: 200; y: 8; width: 160; horizontalAlignment: Text.AlignRight; bold: true; ink: Theme.accent }
    RichLabel { objectName: "描述txt"; x: 12; y: 32; width: 348; height: 22; size: 15 }
    Label { objectName: "下一级txt"; x: 12; y: 55; width: 348; size: Theme.small; ink: Theme.muted }
    Label { objectName: "花费txt"; x: 12; y: 76; width: 348; size: 15; ink: Theme.gold }
    Button { objectName: "升级按钮"; x: parent.width - 104; y: 6; width: 96; caption: "升级"; size: 17 }
    Button { objectName: "重置按钮"; labelName: "按钮文本"; x: parent.width - 104; y: 54; width: 96; size: Theme.small; tint: Theme.secondary }
}
