import QtQuick
import Tolmira

Item {
    objectName: "开始界面"
    anchors.fill: parent

    Sprite { width: parent.width; height: 1200; anchors.verticalCenter: parent.verticalCenter; sprite: "背景/开始" }
    Column {
        width: parent.width
        y: parent.height * 0.1

        Label { width: parent.width; centered: true; text: "TOLMIRA"; size: 68; bold: true; font.letterSpacing: 6 }
        Label { width: parent.width; centered: true; text: "星海远征 · 放置舰队"; size: Theme.title; ink: Theme.accent }
    }
    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.42 - 140; size: 280; sprite: "旗舰/1008"; rotation: -18 }

    Item {
        objectName: "按钮"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
        width: 340
        height: 188

        Button { objectName: "开始游戏"; width: 340; height: 68; caption: "开始游戏"; size: 26 }
        Button { objectName: "回滚存档"; y: 82; width: 164; caption: "回滚存档"; tint: Theme.secondary }
        Button { objectName: "删除存档"; x: 176; y: 82; width: 164; caption: "删除存档"; tint: Theme.secondary }
        Button { objectName: "退出游戏"; y: 138; width: 340; caption: "退出游戏"; tint: Theme.secondary }
    }
    Button {
        objectName: "强制tap登录按钮"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        caption: "重新登录"
        size: Theme.small
        tint: Theme.panel
    }
    Item {
        objectName: "版本"
        anchors { left: parent.left; bottom: parent.bottom; margins: 16 }
        width: 200
        height: Theme.touch

        Label { objectName: "文本"; anchors.fill: parent; size: Theme.small; ink: Theme.muted }
    }

    ConfirmBox {
        objectName: "删除确认框"
        buttonsName: ""
        title: "删除存档"
        message: "全部进度将被清空，VIP 身份保留。\n删除后游戏会退出，重新打开即可从头开始。"
        confirmButton { caption: "删除"; tint: Theme.danger }
    }
    ConfirmBox {
        objectName: "回滚确认框"
        buttonsName: ""
        title: "回滚存档"
        message: "用上一次的备份替换当前存档，适合存档异常时使用。回滚后游戏会退出，请重新打开。"
        confirmButton { caption: "回滚"; tint: Theme.warning }
    }
    ConfirmBox {
        objectName: "更新弹出框"
        buttonsName: ""
        title: "发现新版本"
        message: "当前版本已过期，请更新后继续远征。\n你的存档不会受到影响。"
        cancellable: false
        confirmButton.caption: "前往更新"
    }
    ConfirmBox {
        objectName: "公告弹出框"
        buttonsName: ""
        title: "远征公告"
        message: "指挥官，欢迎来到 Tolmira！\n\n你的舰队会自动迎战，你只需让它变强：\n攒够金币后，先到「飞船」页买下第一艘飞船，\n之后跟着右上角的「目标」一步步前进。\n\n进度每隔几秒自动保存。\n离开游戏后，舰队还会继续战斗至多 8 小时。"
        cancellable: false
        confirmButton.caption: "我知道了"
    }
}
