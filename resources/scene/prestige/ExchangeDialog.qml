import QtQuick
import Tolmira

Dialog {
    objectName: "广告商城弹出框"

    DialogPanel {
        objectName: "主边框"
        height: 344
        title: "广告商城"

        ExchangeCard { objectName: "兑换轮回点"; y: 56; icon: "图标/轮回"; title: "1 轮回点"; hint: "每看 30 次广告可兑换一次（每天最多计 20 次）" }
        ExchangeCard { objectName: "兑换维度点"; y: 198; icon: "图标/升维"; title: "1 维度点"; hint: "花费轮回点，每升维一次可多兑换一次" }
    }
}
