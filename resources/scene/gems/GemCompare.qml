import QtQuick
import Tolmira

// A bag gem beside the worn gem of its kind. Either cross puts both away.
Item {
    id: compare
    objectName: "装备比较框"
    readonly property bool open: bagCard.visible || wornCard.visible
    readonly property int cardWidth: (width - 6) / 2
    readonly property int buttonWidth: (cardWidth - 28) / 3

    function dismiss() {
        bagCard.visible = false
        wornCard.visible = false
    }

    height: 230

    // What stands in for a card that is not showing.
    component Vacancy: Panel {
        property alias text: label.text
        color: Theme.well

        Blocker {}
        Label { id: label; anchors.fill: parent; centered: true; size: 15; ink: Theme.muted }
    }

    Vacancy { anchors.fill: bagCard; visible: compare.open; text: "点选背包中的宝石\n即可比较" }
    Vacancy { anchors.fill: wornCard; visible: compare.open; text: "尚未装备同类宝石" }
    GemCard {
        id: bagCard
        objectName: "背包装备"
        width: compare.cardWidth
        tag: "背包"
        onDismissed: compare.dismiss()

        Button { objectName: "装备按钮btn"; width: compare.buttonWidth; caption: "装备"; tint: Theme.confirm }
        Button { objectName: "锁定按钮btn"; width: compare.buttonWidth; tint: Theme.secondary }
        Button { objectName: "卸下按钮btn"; width: compare.buttonWidth; caption: "出售"; tint: Theme.warning }
        Sprite { objectName: "锁定"; parent: bagCard; x: bagCard.width - 72; y: 10; size: 24 }
    }
    GemCard {
        id: wornCard
        objectName: "当前装备"
        x: compare.width - width
        width: compare.cardWidth
        tag: "已装备"
        border.color: Theme.confirm
        onDismissed: compare.dismiss()

        Button { objectName: "装备按钮btn"; visible: false }
        Button { objectName: "卸下按钮btn"; width: compare.cardWidth - 16; caption: "卸下"; tint: Theme.secondary }
    }
}
