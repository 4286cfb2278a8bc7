import QtQuick
import Tolmira

// The pop-up layer.
Item {
    objectName: "弹出层"
    anchors.fill: parent
    visible: false

    FormationDialog {}
    CritRuneDialog {}
    SpeedRuneDialog {}
    GemDialog {}
    DispatchDialog {}
    PlanetRefreshDialog {}
    MiningHelpDialog {}
    GuideDialog {}
    OfflineDialog {}
    RebirthDialog {}
    ReincarnationDialog {}
    DimensionDialog {}
    ExchangeDialog {}
    MapSwitchDialog {}
}
