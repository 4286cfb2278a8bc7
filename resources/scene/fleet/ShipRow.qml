import QtQuick
import Tolmira

Panel {
    id: row
    width: parent.cellWidth
    height: 88

    Item {
        objectName: "飞船数据"
        anchors.fill: parent

        Sprite { objectName: "图标"; x: 6; y: 4; size: 80; inView: row.Positioner.index >= 0 && row.y < row.parent.viewBottom }
        Label { objectName: "名称txt"; x: 94; y: 7; width: 200; size: 17; bold: true }
        Label { objectName: "攻击txt"; x: 94; y: 35; width: 200; size: 15 }
        Label { objectName: "上阵txt"; x: 94; y: 58; width: 200; size: Theme.small; ink: Theme.muted }
        Label { objectName: "等级txt"; x: 296; y: 8; width: 112; centered: true; bold: true; ink: Theme.accent }
        Label { objectName: "花费txt"; x: 296; y: 35; width: 112; centered: true; size: 15; ink: Theme.gold }
        Button { objectName: "建造按钮btn"; x: parent.width - 102; y: 16; width: 92; height: 56; caption: "升级"; size: 18 }
    }
    Item { objectName: "飞船解锁"; visible: false }
}
