import QtQuick
import Tolmira

BossDialog {
    objectName: "升维弹出框"
    loop: "升维"
    warning: "30 秒内击败 BOSS 可获得 1 维度点。\n获胜后金币、飞船等级、关卡将重置，\n全部宝石消失，此后敌人成长得更快。"

    cards: [
        PrestigeSummary {
            id: summary
            icon: "图标/升维"

            Label { objectName: "次数"; width: parent.width; size: Theme.large; bold: true; ink: Theme.gold }
            Label { objectName: "条件2"; width: parent.width; ink: Theme.bad }
            Label { objectName: "条件"; width: parent.width; size: 15; ink: Theme.muted }
        },
        Panel {
            objectName: "规则框"
            anchors { left: summary.left; right: summary.right; top: summary.bottom; topMargin: 6 }
            height: 64

            Label { objectName: "规则1"; x: 12; y: 8; width: parent.width - 24; size: 15; ink: Theme.good }
            Label { objectName: "规则2"; x: 12; y: 33; width: parent.width - 24; size: 15; ink: Theme.good }
        }
    ]
}
