import QtQuick
import Tolmira

Rectangle {
    width: parent.width
    height: 22
    radius: 11
    color: "#90060A18"

    Label { objectName: "Text"; x: 8; width: parent.width - 16; height: 22; centered: true; size: Theme.small; ink: Theme.gold }
}
