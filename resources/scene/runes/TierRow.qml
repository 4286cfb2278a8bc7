import QtQuick
import Tolmira

// A tier's name, the cells of its kind of rune, its price and its state.
Panel {
    default property alias cells: middle.data
    property alias nameWidth: name.width

    width: parent.cellWidth
    height: 36

    TierCell { id: name; objectName: "名称"; bold: true }
    Item { id: middle }
    TierCell { objectName: "碎片"; x: 285; ink: Theme.gold }
    TierCell { objectName: "激活状态"; x: 380 }
}
