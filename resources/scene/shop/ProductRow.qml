import QtQuick
import Tolmira

Panel {
    id: row
    property int productType
    property bool forAd

    width: parent.cellWidth
    height: 82

    Sprite { x: 9; y: 9; size: 64; sprite: row.productType ? "商品/" + row.productType : "" }
    Label { objectName: "名称txt"; x: 84; y: 6; width: 300; size: 17; bold: true }
    Label { objectName: "描述txt"; x: 84; y: 33; width: 310; size: Theme.small }
    Label { objectName: "购买次数txt"; x: 84; y: 56; width: 300; size: 13; ink: Theme.muted }
    Label { objectName: "花费txt"; x: buy.x; y: 6; width: buy.width; centered: true; size: Theme.small; ink: Theme.gold }
    Button {
        id: buy
        objectName: "购买按钮"
        x: row.width - 112; y: 30
        width: 104
        caption: row.forAd ? "领取" : "购买"
        tint: row.forAd ? Theme.special : Theme.primary
    }
}
