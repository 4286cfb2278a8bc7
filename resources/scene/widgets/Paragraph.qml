import QtQuick
import Tolmira

// Running text that wraps at its width.
Label {
    fontSizeMode: Text.FixedSize
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignTop
}
