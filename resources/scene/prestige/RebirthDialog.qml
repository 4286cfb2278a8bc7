import QtQuick
import Tolmira

Dialog {
    objectName: "转生弹出框"

    DialogPanel {
        objectName: "主边框"
        height: 860
        title: "转生"

        PrestigeSummary {
            id: summary
            icon: "图标/转生"

            Label { objectName: "科技点"; width: parent.width; size: Theme.large; bold: true; ink: Theme.gold }
            Label { objectName: "次数"; width: parent.width; ink: Theme.good }
            Label { objectName: "加成"; width: parent.width; size: 15 }
            Label { objectName: "条件"; width: parent.width; size: 15; ink: Theme.muted }
        }
        Item {
            id: steps
            objectName: "挡位边框"
            anchors { left: summary.left; right: summary.right; top: summary.bottom }
            height: 60

            Label { x: 4; height: parent.height; size: Theme.large; bold: true; ink: Theme.accent; text: "科技" }
            Label { anchors { right: step.left; rightMargin: Theme.gap } height: parent.height; size: Theme.small; ink: Theme.muted; text: "每次升级" }
            Button { id: step; objectName: "挡位按钮"; anchors.right: parent.right; y: 8; width: 100; tint: Theme.secondary }
        }
        ListBox { below: steps; above: footer }
        DialogButtons {
            id: footer

            Button { objectName: "转生按钮"; width: 200; height: 52; caption: "转生"; size: 18; tint: Theme.special }
            Button { objectName: "广告转生按钮"; width: 200; height: 52; caption: "广告转生（不重置）"; tint: Theme.confirm }
        }
    }
    Blocker { objectName: "遮挡"; visible: false }
    ConfirmBox {
        title: "确认转生"
        message: "关卡、飞船等级和金币将重新开始，\n换取科技点和永久的金币加成。\n科技、宝石、旗舰和飞船数量都会保留。"
    }
    ConfirmBox {
        objectName: "重置弹出框"
        title: "重置科技"
        message: "观看一段广告，这项科技回到 0 级，\n并返还为它花费的全部科技点。"
        cancelButton.objectName: "取消"
        confirmButton.objectName: "广告重置"
        confirmButton.caption: "广告重置"
    }
}
