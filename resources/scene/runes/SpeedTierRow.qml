import QtQuick
import Tolmira

TierRow {
    nameWidth: 190

    TierCell { objectName: "暴击率"; x: 190 }
}
