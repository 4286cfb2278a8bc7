import QtQuick
import Tolmira

// What the rows of the two factories share.
Panel {
    id: row
    property alias sliderWidth: slider.width
    property alias actionName: action.objectName
    property alias actionCaption: action.caption
    property alias costs: costList.data

    width: parent.cellWidth
    height: 112

    Sprite { objectName: "图标"; x: 8; y: 6; size: 76 }
    Label { objectName: "名称txt"; x: 94; y: 6; width: 250; size: 17; bold: true }
    Label { objectName: "数量txt"; x: 348; y: 8; width: row.width - 358; horizontalAlignment: Text.AlignRight; size: 15; ink: Theme.accent }
    Item {
        objectName: "数量框"

        Slider { id: slider; objectName: "数量滚动条"; x: 94; y: 36; width: 308 }
    }
    Button { id: action; x: row.width - 102; y: 36; width: 92; size: 18 }
    Row { id: costList; objectName: "消耗列表"; x: 12; y: 84 }
}
