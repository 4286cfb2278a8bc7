import QtQuick
import Tolmira

FactoryRow {
    sliderWidth: 156
    actionName: "建造按钮btn"
    actionCaption: "建造"
    costs: [
        CostCell { objectName: "铜"; width: 160; ink: "#F0A070" },
        CostCell { objectName: "银"; width: 160; ink: "#CFD8E8" },
        CostCell { objectName: "金"; width: 160; ink: Theme.gold }
    ]

    // Wide enough for the longest form of a count, "1.23456789012346E+20", to stay legible.
    Input { objectName: "数量输入"; x: 258; y: 36; width: 148; numeric: true }
}
