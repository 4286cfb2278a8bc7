import QtQuick
import Tolmira

Dialog {
    objectName: "帮助指南弹出框"

    DialogPanel {
        id: panel
        height: 780
        title: "新人指南"

        ListBox {
            below: panel.header

            HelpSection { icon: "图标/攻击"; title: "自动战斗"; body: "旗舰会自己开火，击毁敌舰获得金币并向前推进。30 秒内未能取胜，舰队会后退一步并关闭「自动关卡」；变强之后记得重新打开它。" }
            HelpSection { icon: "图标/飞船"; title: "飞船"; body: "用金币升级飞船来提高攻击。买下一种飞船后，更强的下一种就会出现。右上角的 x1 按钮可以一次升多级。" }
            HelpSection { icon: "图标/宝石"; title: "宝石"; body: "敌舰会掉落五种颜色的宝石，每种颜色可装备一颗。关卡越高宝石越强，常换新宝石是变强最快的办法。提高难度能掉落更高品质。" }
            HelpSection { icon: "图标/采矿"; title: "采矿与工厂"; body: "派矿船去矿星开采，撤回时带回矿石。矿石在「零件」页造成零件，再到「组装」页造出更多飞船，最后在「旗舰编队」里让它们上阵。" }
            HelpSection { icon: "图标/旗舰"; title: "旗舰"; body: "旗舰用星币解锁和升级，为全舰队提供加成，它的指挥值决定能带多少艘飞船。星币来自商店的广告和神秘星。" }
            HelpSection { icon: "图标/符文"; title: "副本与符文"; body: "每天挑战副本获得碎片，用来升级三种符文。当天通关一次后就可以直接扫荡。" }
            HelpSection { icon: "图标/科技点"; title: "转生、轮回与升维"; body: "超过 100 关即可转生：关卡、飞船等级和金币重来，换取科技点和永久的金币加成。之后击败轮回与升维 BOSS，还能解锁更强的科技。" }
            HelpSection { icon: "图标/金币"; title: "离线收益"; body: "离开 1 分钟以上，回来就能领取离线期间的金币、宝石和关卡进度，最多累计 8 小时。" }
        }
    }
}
