pragma Singleton
import QtQuick

// What the battle's short-lived effects need to know about the rest of the scene.
QtObject {
    // Only the newest damage number is drawn: ten a second would be an unreadable heap.
    property Item newestNumber
    // The effects lie over the whole home screen, so a panel that covers the battle has them left out.
    property bool battleCovered: false
}
