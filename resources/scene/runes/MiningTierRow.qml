import QtQuick
import Tolmira

TierRow {
    TierCell { objectName: "矿船数量"; x: 95 }
    TierCell { objectName: "采矿等级"; x: 190 }
}
