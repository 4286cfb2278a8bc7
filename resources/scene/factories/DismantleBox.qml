import QtQuick
import Tolmira

ConfirmBox {
    messageName: "分解数据"
    cancelButton.objectName: "取消按钮"
    confirmButton { objectName: "确认按钮"; caption: "确认分解"; tint: Theme.danger }
}
