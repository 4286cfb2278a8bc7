import QtQuick
import Tolmira

Dialog {
    objectName: "采矿帮助弹出框"

    DialogPanel {
        id: panel
        height: 656
        title: "采矿帮助"

        ListBox {
            below: panel.header

            HelpSection { icon: "矿船/3001"; title: "购买矿船"; body: "矿船用金币购买，挖矿效率就是它每秒的产量。每种矿船起初最多 10 艘，科技和矿船符文可以提高上限。" }
            HelpSection { icon: "图标/采矿"; title: "派遣与撤回"; body: "选一颗星球，派出空闲的矿船，离线时也会继续开采。矿石要撤回才会入库；星球采空后，矿船不会自己返航。起初可同时派出 3 支队伍，每队最多 10 艘。" }
            HelpSection { icon: "图标/能量"; title: "能量"; body: "每次派遣消耗 10 点能量，每分钟恢复 1 点。" }
            HelpSection { icon: "星球/4"; title: "星球"; body: "铜、银、金矿星出产制造零件的矿石，少见的神秘星出产星币。名称后的数字是品质（1～10），品质越高，储量越大。" }
            HelpSection { icon: "图标/星币"; title: "刷新"; body: "星球每 4 小时换一批，正在开采的会保留。不想等的话，每天还可以用星币（每次 10 枚）和广告各刷新 5 次。" }
            HelpSection { icon: "图标/金"; title: "采矿等级"; body: "每带回 1 万矿石获得 1 点经验。每升一级，每队可多带 1 艘矿船，能量上限增加 15，新出现的矿星储量提高 10%。" }
        }
    }
}
