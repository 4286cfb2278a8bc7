import QtQuick
import Tolmira

// What to aim for next. It has no controller.
Page {
    objectName: "任务页面"

    PageHeader {
        id: header

        Label { height: parent.height; text: "远征目标"; size: Theme.title; bold: true; ink: Theme.accent }
    }
    ListBox {
        below: header

        HelpSection { icon: "图标/飞船"; title: "一、组建舰队"; body: "在「飞船」页升级萤火号，金币一够就买下一种飞船。" }
        HelpSection { icon: "图标/宝石"; title: "二、装备宝石"; body: "在「宝石」页装满五种颜色，常换等级更高的。攻击和暴击伤害各要一颗，再配上暴击率（未切换 2.0 的旧存档只看攻击）。" }
        HelpSection { icon: "图标/采矿"; title: "三、开始采矿"; body: "在「采矿」页购买矿船，派出第一支采矿舰队。" }
        HelpSection { icon: "图标/组装"; title: "四、扩充编队"; body: "用矿石造零件，组装最新的飞船，在「旗舰编队」里上阵。" }
        HelpSection { icon: "图标/科技点"; title: "五、第一次转生"; body: "打过第 100 关，在主页点「转生·科技」。广告转生不重置进度，每天的 24 次尽量用完。" }
        HelpSection { icon: "图标/符文"; title: "六、点亮符文"; body: "通关副本，攒够 5000 碎片升级第一枚符文。" }
        HelpSection { icon: "图标/宝石"; title: "七、寻找高品质宝石"; body: "卡关时退回第 200 关（宝石起初的等级上限），调高难度刷宝石，换上后调回最低难度继续推进。" }
        HelpSection { icon: "图标/轮回"; title: "八、轮回"; body: "推进到 400 关左右，留下 500 科技点，在 30 秒内击败轮回 BOSS。轮回点先升「前世记忆」。" }
        HelpSection { icon: "图标/升维"; title: "九、升维"; body: "完成 5 次轮回，推进到 6900 关左右，再挑战升维 BOSS。" }
    }
}
