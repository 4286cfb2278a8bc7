import QtQuick
import Tolmira

Page {
    objectName: "系统页面"

    Column {
        objectName: "列表框"
        x: Theme.margin
        y: 10
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        SettingsCard {
            id: sound
            objectName: "音效"
            icon: "图标/音效"; title: "声音"

            SoundSwitch { name: "背景声音"; width: sound.half; caption: "背景声音" }
            SoundSwitch { name: "音效声音"; width: sound.half; caption: "游戏音效" }
        }
        SettingsCard {
            id: review
            objectName: "好评"
            icon: "图标/好评"; title: "支持我们"; hint: "留下好评，可得一次200星币"

            // The game takes a caption that contains "领取" for the claim.
            Button { objectName: "好评按钮"; width: review.half; height: 48; caption: "去好评"; tint: Theme.warning }
            Button { objectName: "加群按钮"; width: review.half; height: 48; caption: "加入玩家群"; tint: Theme.secondary }
        }
        SettingsCard {
            id: gifts
            objectName: "兑换码"
            icon: "图标/礼包"; title: "兑换码"; hint: "区分大小写，每个限用一次"

            Input { objectName: "兑换码输入框"; width: 2 * gifts.half - redeem.width; height: 48; placeholder: "请输入兑换码" }
            Button { id: redeem; objectName: "兑换按钮"; height: 48; caption: "兑换"; tint: Theme.confirm }
        }
        SettingsCard {
            id: cloud
            objectName: "存档"
            icon: "图标/云存档"; title: "云存档"; hint: "下载成功后游戏会退出，重新打开即可"

            Button { objectName: "上传存档"; width: cloud.half; height: 48; caption: "上传存档" }
            Button { objectName: "下载存档"; width: cloud.half; height: 48; caption: "下载存档"; tint: Theme.secondary }
        }
    }
    ConfirmBox {
        messageName: "文本内容"
        confirmButton.objectName: "确认按钮"
        cancelButton.objectName: "取消按钮"
    }
}
