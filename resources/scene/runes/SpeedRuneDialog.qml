import QtQuick
import Tolmira

RuneDialog {
    objectName: "神速弹出框"
    title: "神速升级"

    TierCell { text: "等级"; width: 190; ink: Theme.accent }
    TierCell { text: "所需攻速"; ink: Theme.accent }
    TierCell { text: "所需碎片"; ink: Theme.accent }
    TierCell { text: "状态"; ink: Theme.accent }
}
