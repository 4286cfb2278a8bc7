import QtQuick
import Tolmira

FactoryRow {
    actionName: "组装按钮btn"
    actionCaption: "组装"
    costs: [
        CostCell { objectName: "船体" },
        CostCell { objectName: "火炮" },
        CostCell { objectName: "引擎" },
        CostCell { objectName: "装甲" },
        CostCell { objectName: "芯片" }
    ]
}
