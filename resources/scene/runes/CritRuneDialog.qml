import QtQuick
import Tolmira

// Also the mining-ship rune's dialog: the game sets the title and two of the headings.
RuneDialog {
    objectName: "神暴弹出框"

    TierCell { text: "等级"; ink: Theme.accent }
    TierCell { objectName: "倍数"; ink: Theme.accent }
    TierCell { objectName: "暴击率"; ink: Theme.accent }
    TierCell { text: "所需碎片"; ink: Theme.accent }
    TierCell { text: "状态"; ink: Theme.accent }
}
