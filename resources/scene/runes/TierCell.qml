import QtQuick
import Tolmira

// A fifth of a row of the tier list.
Label {
    width: 95
    height: 36
    centered: true
    size: 15
}
