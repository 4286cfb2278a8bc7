import QtQuick
import Tolmira

FactoryRow {
    sliderWidth: 196
    actionName: "建造按钮btn"
    actionCaption: "建造"
    costs: [
        CostCell { objectName: "铜"; width: 160; ink: "#F0A070" },
        CostCell { objectName: "银"; width: 160; ink: "#CFD8E8" },
        CostCell { objectName: "金"; width: 160; ink: Theme.gold }
    ]

    Input { objectName: "数量输入"; x: 298; y: 36; width: 108; numeric: true }
}
