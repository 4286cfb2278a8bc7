import QtQuick
import Tolmira

Dialog {
    objectName: "矿星刷新弹出框"

    DialogPanel {
        objectName: "内容框"
        width: 460
        height: 210
        title: "刷新星球"

        Paragraph { x: 24; y: 64; width: parent.width - 48; centered: true; text: "花费 10 星币或观看广告，换一批星球。\n正在开采的星球会保留。" }
        Row {
            objectName: "按钮框"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            spacing: 16

            Button { objectName: "星币刷新"; width: 196; height: 52 }
            Button { objectName: "广告刷新"; width: 196; height: 52; tint: Theme.special }
        }
    }
}
