import QtQuick
import Tolmira

Panel {
    id: row
    width: parent.cellWidth
    height: 88

    Item {
        objectName: "属性"
        x: 8; y: 4
        width: row.width - 64

        RichLabel { objectName: "名称txt"; width: parent.width; height: 20; size: Theme.small }
        RichLabel { objectName: "秒产txt"; y: 20; width: parent.width; height: 20; size: 13; ink: Theme.muted }
        RichLabel { objectName: "数量txt"; y: 40; width: parent.width; height: 20; size: 13; ink: Theme.accent }
        RichLabel { objectName: "建造txt"; y: 60; width: parent.width; height: 20; size: 13; ink: Theme.gold }
    }
    Item {
        objectName: "按钮框"
        x: row.width - 54

        Sprite { x: 5; size: 40; sprite: row.objectName && "矿船/" + row.objectName }
        Button { objectName: "购买按钮"; y: 40; width: 50; caption: "购买"; size: 15 }
    }
}
