import QtQuick
import Tolmira

Rectangle {
    id: badge
    property int boostType

    width: 86
    height: 40
    radius: Theme.radius
    color: "#C0151F3D"
    border.color: Theme.line

    Sprite { x: 3; y: 9; size: 22; sprite: "图标/增益" + badge.boostType }
    Label { objectName: "文本"; x: 26; width: 57; height: 40; centered: true; size: 12; lineHeight: 0.9 }
}
