import QtQuick
import Tolmira

BossDialog {
    objectName: "轮回弹出框"
    loop: "轮回"
    warning: "30 秒内击败 BOSS 可获得轮回点。\n获胜后金币、飞船等级、关卡将重置，\n全部宝石消失（升维科技可保留一部分）。\n挑战失败不返还科技点。"

    cards: PrestigeSummary {
        icon: "图标/轮回"

        Label { objectName: "科技点"; width: parent.width; size: Theme.large; bold: true; ink: Theme.gold }
        Label { objectName: "次数"; width: parent.width }
        Label { objectName: "条件2"; width: parent.width; ink: Theme.bad }
        Label { objectName: "条件"; width: parent.width; size: 15; ink: Theme.muted }
    }
}
