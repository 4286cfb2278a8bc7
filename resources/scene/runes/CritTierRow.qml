import QtQuick
import Tolmira

TierRow {
    TierCell { objectName: "倍数"; x: 95 }
    TierCell { objectName: "暴击率"; x: 190 }
}
