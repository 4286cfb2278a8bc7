import QtQuick

// Where rows made ahead wait, outside the window, until a list takes them. It has what a row binds to in a
// list's content, so that a waiting row is laid out without an error.
Item {
    readonly property real cellWidth: 0
    readonly property real viewBottom: 0
}
