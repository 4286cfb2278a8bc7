import QtQuick
import Tolmira

// The pop-up layer.
Item {
    objectName: "弹出层"
    anchors.fill: parent
    visible: false

    FormationDialog {}
    GemDialog {}
    DispatchDialog {}
    PlanetRefreshDialog {}
    MiningHelpDialog {}
    GuideDialog {}
}
