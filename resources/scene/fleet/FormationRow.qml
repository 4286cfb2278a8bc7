import QtQuick
import Tolmira

Panel {
    width: parent.cellWidth
    height: 56

    Label { objectName: "名称"; x: 12; y: 5; width: 120; bold: true }
    Label { objectName: "数量"; x: 12; y: 29; width: 120; size: Theme.small; ink: Theme.muted }
    Slider { objectName: "数量滚动条"; x: 140; y: 6; width: parent.width - 222 }
    Button { objectName: "max按钮"; x: parent.width - 70; y: 6; width: 64; caption: "最大"; size: Theme.small; tint: Theme.secondary }
}
