import QtQuick

// Draws nothing: the web client's routines need an object to run on.
Item {
    objectName: "HttpTool"
}
