import QtQuick
import Tolmira

// One cell for each gem kind, in the order of the kinds.
Row {
    id: row
    objectName: "装备框"
    property int cellSize: 68

    spacing: 6

    Repeater {
        model: ["白宝石", "绿宝石", "蓝宝石", "紫宝石", "红宝石"]

        GemCell {
            required property string modelData
            objectName: modelData + "槽"
            size: row.cellSize
            emptyText: modelData
        }
    }
}
