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

        HelpSection { icon: "图标/飞船"; title: "一、组建舰队"; body: "在「飞船」页升级萤火号，到 5 级后买下第二种飞船。" }
        HelpSection { icon: "图标/宝石"; title: "二、装备宝石"; body: "在「宝石」页装满五种颜色，优先选攻击和金币掉落。" }
        HelpSection { icon: "图标/采矿"; title: "三、开始采矿"; body: "在「采矿」页购买矿船，派出第一支采矿舰队。" }
        HelpSection { icon: "图标/科技点"; title: "四、第一次转生"; body: "打过第 100 关，在主页转生，用科技点升级科技。" }
        HelpSection { icon: "图标/组装"; title: "五、扩充编队"; body: "用矿石制造零件、组装飞船，并在「旗舰编队」里上阵。" }
        HelpSection { icon: "图标/符文"; title: "六、点亮符文"; body: "通关副本，攒够 5000 碎片升级第一枚符文。" }
        HelpSection { icon: "图标/轮回"; title: "七、轮回"; body: "留下 500 科技点，在 30 秒内击败轮回 BOSS。" }
        HelpSection { icon: "图标/升维"; title: "八、升维"; body: "完成 5 次轮回后挑战升维 BOSS，驶入更高的维度。" }
    }
}
