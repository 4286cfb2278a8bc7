import QtQuick
import Tolmira

Page {
    objectName: "旗舰页面"

    ListBox { anchors.topMargin: Theme.gap }
}
