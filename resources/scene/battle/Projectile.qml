import QtQuick
import Tolmira

Sprite {
    // Pixels a second: about 0.12 s from the flagship's bow to the enemy.
    readonly property real speed: 2100
    readonly property real lifeTime: 0.5
    readonly property real distance: 0.5
    readonly property int whatIsSolid: 1

    width: 56
    height: 16
    sprite: "特效/子弹"
}
