import QtQuick
import Tolmira

// The sale form and the compare panels stack up from the bottom, and take their room from the bag.
Dialog {
    objectName: "宝石弹出框"

    DialogPanel {
        id: panel
        objectName: "物品框"
        width: 512
        height: 820

        Item {
            objectName: "标题框"
            anchors.fill: panel.header

            Label { objectName: "标题txt"; anchors.fill: parent; centered: true; bold: true; size: Theme.title; ink: Theme.accent }
        }
        GemSlots { anchors.horizontalCenter: parent.horizontalCenter; y: 58 }
        GemBagBar { id: bar; y: 138 }
        ListBox {
            below: bar
            anchors.bottomMargin: panel.y + panel.height - (compare.open ? compare.y : compare.y + compare.height + Theme.gap) + Theme.gap
            anchors.leftMargin: 11
            columns: 7
            spacing: 2
        }
    }
    GemCompare {
        id: compare
        x: sale.x
        y: (sale.visible ? sale.y - Theme.gap : sale.y + sale.height) - height
        width: bar.width
    }
    GemSaleForm {
        id: sale
        x: panel.x + Theme.margin
        y: panel.y + panel.height - height - Theme.margin
        width: bar.width
    }
}
