import QtQuick
import Tolmira

Item {
    width: parent.width
    height: 19

    Label { objectName: "属性文本"; width: parent.width; height: parent.height; size: Theme.small; ink: Theme.good }
}
