import QtQuick
import Tolmira

// A question with two buttons, or a notice with only the confirm button when it is not `cancellable`. The
// names of its parts are properties, as they differ from screen to screen; an empty `buttonsName` puts the
// buttons directly under the box. The code binds them at the paths below; a notice has no cancel path.
Dialog {
    id: box
    objectName: "确认弹出框"
    property alias title: panel.title
    property alias message: body.text
    property alias messageName: body.objectName
    property alias buttonsName: buttons.objectName
    property alias confirmButton: yes
    property alias cancelButton: no
    property bool cancellable: true
    readonly property string confirmPath: (buttonsName ? buttonsName + "/" : "") + yes.objectName
    readonly property string cancelPath: cancellable ? (buttonsName ? buttonsName + "/" : "") + no.objectName : ""

    DialogPanel {
        id: panel
        width: 440
        height: buttons.y + buttons.height + 20
        closable: false

        Paragraph { id: body; x: 24; y: 60; width: parent.width - 48; centered: true; size: 17 }
        Row {
            id: buttons
            objectName: "按钮框"
            anchors.horizontalCenter: parent.horizontalCenter
            y: body.y + body.height + 20
            spacing: 20

            Button { id: no; objectName: "取消按钮btn"; visible: box.cancellable; width: 160; height: 48; caption: "取消"; tint: Theme.secondary }
            Button { id: yes; objectName: "确认按钮btn"; width: 160; height: 48; caption: "确认" }
        }
    }
}
