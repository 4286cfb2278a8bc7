import QtQuick
import Tolmira

Sprite {
    z: 1
    visible: !Effects.battleCovered
    size: 48
    sprite: "特效/命中"

    NumberAnimation on opacity { from: 1; to: 0; duration: 150 }
}
