import QtQuick
import Tolmira

Page {
    objectName: "副本页面"

    ListBox { anchors.topMargin: Theme.gap }
}
