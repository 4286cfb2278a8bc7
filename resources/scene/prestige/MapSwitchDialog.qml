import QtQuick
import Tolmira

Dialog {
    objectName: "切换弹出框"

    DialogPanel {
        objectName: "内容框"
        height: sections.y + sections.height + 90
        title: "切换到 2.0"

        Column {
            id: sections
            readonly property real cellWidth: width
            x: Theme.margin; y: 56
            width: parent.width - 2 * Theme.margin
            spacing: 6

            HelpSection { icon: "图标/升维"; title: "获得"; body: "全新的数值规则，开放轮回、升维、难度和广告商城，并赠送 1 维度点。" }
            HelpSection { icon: "图标/转生"; title: "清空"; body: "关卡、金币、飞船等级、全部宝石与自动出售设置，以及转生和轮回的次数、科技与点数。" }
            HelpSection { icon: "图标/旗舰"; title: "保留"; body: "星币、矿石、零件、旗舰、飞船数量、采矿、副本和符文。" }
            Paragraph { width: parent.width; topPadding: 6; centered: true; ink: Theme.bad; text: "切换后无法返回。游戏会退出，请重新打开。" }
        }
        DialogButtons {
            Button { objectName: "切换按钮"; width: 260; height: 52; caption: "切换并退出"; size: 18; tint: Theme.danger }
        }
    }
}
