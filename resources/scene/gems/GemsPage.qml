import QtQuick
import Tolmira

// The compare panels and the sale form take their room from the bag; the form also covers the loadout buttons.
// There is room for only one of them: while both are open, the compare panels stand over the battle.
Page {
    id: page
    objectName: "宝石页面"

    component Threshold: Item {
        property alias caption: label.text
        width: 246
        height: Theme.touch

        Label { id: label; width: 118; height: parent.height; horizontalAlignment: Text.AlignRight; size: 15 }
        Input { objectName: "输入框"; x: 126; numeric: true; placeholder: sale.forAutoSale ? "保持不变" : "不启用" }
    }

    PageHeader {
        id: header
        height: 84

        Label { objectName: "标题txt"; y: 12; text: "宝石"; size: Theme.title; bold: true; ink: Theme.accent }
        Label { y: 46; text: "仅当前方案的宝石生效"; size: 13; ink: Theme.muted }
    }
    Item {
        objectName: "当前装备"
        anchors.fill: header

        GemSlots { anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
    GemBagBar {
        id: bar
        anchors.top: header.bottom
        countX: loadouts.width + Theme.gap

        Row {
            id: loadouts
            objectName: "页码"
            spacing: 4

            Repeater {
                model: 5

                Button { required property int index; objectName: "方案" + caption; width: Theme.touch; caption: index + 1 }
            }
        }
        Panel {
            anchors.fill: loadouts
            visible: sale.visible
            border.color: sale.border.color

            Blocker {}
            Label { anchors.fill: parent; centered: true; text: "关闭下方面板后可切换方案"; size: 13; ink: Theme.muted }
        }
    }
    ListBox { below: bar; above: sale.visible ? sale : compare.open ? compare : null; columns: 7 }
    GemCompare {
        id: compare
        x: Theme.margin
        y: (sale.visible ? 0 : page.height) - height - 6
        width: bar.width
    }
    Binding { target: Effects; property: "battleCovered"; value: sale.visible && compare.open }
    GemSaleForm {
        id: sale
        x: Theme.margin
        y: page.height - height - 6
        width: bar.width

        Row {
            objectName: "其他"
            spacing: Theme.gap

            Threshold { objectName: "等级"; caption: "等级低于" }
            Threshold { objectName: "同词条数量"; caption: "同词条数量少于" }
        }
        Label {
            width: parent.width
            visible: sale.forAutoSale
            centered: true
            text: "这两项留空则保持原值，填 0 关闭；重启游戏后需重新填写"
            size: 13
            ink: Theme.muted
        }
    }
}
