import QtQuick
import Tolmira

// Picks the gems for a bulk sale or for the auto-sale. Its children stand below the qualities.
Panel {
    id: form
    objectName: "批量出售"
    default property alias extras: fields.data
    readonly property bool forAutoSale: save.visible

    height: actions.y + Theme.touch + Theme.gap
    visible: false
    border.color: Theme.warning

    Blocker {}
    Item {
        objectName: "标题"
        width: form.width
        height: Theme.touch

        Label { id: heading; objectName: "文本"; x: 12; height: parent.height; size: Theme.large; bold: true; ink: Theme.accent }
        Label {
            x: heading.width + 24; height: parent.height
            text: form.forAutoSale ? "此后掉落的宝石，符合任一条件即售出" : "背包中未锁定的宝石，符合任一条件即售出"
            size: 13
            ink: Theme.muted
        }
        GemCross { objectName: "关闭按钮"; onTapped: stage.tap(this) }
    }
    Column {
        id: fields
        x: Theme.gap; y: Theme.touch
        width: form.width - 2 * Theme.gap
        spacing: Theme.gap

        Grid {
            objectName: "内容"
            columns: 5
            spacing: 5

            Repeater {
                model: ["次品", "中品", "上品", "精品", "极品", "神话", "逆天", "梦幻", "远古", "绝世"]

                Toggle {
                    required property string modelData
                    required property int index
                    objectName: modelData
                    width: (fields.width - 20) / 5
                    caption: modelData
                    value1: index + 1
                }
            }
        }
    }
    Item {
        id: actions
        objectName: "按钮框"
        x: (form.width - 220) / 2
        y: fields.y + fields.height + Theme.gap

        Button { objectName: "出售按钮"; width: 220; caption: "出售"; tint: Theme.warning }
        Button { id: save; objectName: "自动出售按钮"; width: 220; caption: "保存自动出售设置" }
    }
}
