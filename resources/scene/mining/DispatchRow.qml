import QtQuick
import Tolmira

// The buttons of both groups share their names: the left pair takes ships away, and the right pair adds them.
Panel {
    id: row
    width: parent.cellWidth
    height: 62

    Sprite { x: 6; y: 7; size: 48; sprite: row.objectName && "矿船/" + row.objectName }
    Label { objectName: "名称"; x: 60; width: 108; height: row.height; bold: true }
    Row {
        objectName: "按钮框1"
        x: row.width - 304; y: 9
        spacing: 4

        Button { objectName: "+5按钮"; width: 54; caption: "清空"; size: Theme.small; tint: Theme.secondary }
        Button { objectName: "+1按钮"; width: 48; caption: "−"; size: Theme.title; tint: Theme.secondary }
    }
    Label { objectName: "数量"; x: row.width - 195; width: 78; height: row.height; centered: true; bold: true; ink: Theme.gold }
    Row {
        objectName: "按钮框2"
        x: row.width - 114; y: 9
        spacing: 4

        Button { objectName: "+1按钮"; width: 48; caption: "+"; size: Theme.title }
        Button { objectName: "+5按钮"; width: 54; caption: "全部"; size: Theme.small }
    }
}
