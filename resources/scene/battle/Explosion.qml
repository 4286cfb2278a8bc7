import QtQuick
import Tolmira

Sprite {
    z: 1
    visible: !Effects.battleCovered
    size: 150
    sprite: "特效/爆炸"

    NumberAnimation on scale { from: 0.5; to: 1.1; duration: 300; easing.type: Easing.OutCubic }
    NumberAnimation on opacity { from: 1; to: 0; duration: 300; easing.type: Easing.InCubic }
}
