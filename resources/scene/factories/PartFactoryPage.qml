import QtQuick
import Tolmira

Page {
    objectName: "零件页面"

    FactoryFloor { icon: "图标/零件"; tabNames: ["船体", "火炮", "引擎", "装甲", "芯片"] }
    DismantleBox { title: "分解全部零件，可获得" }
}
