import QtQuick
import Kit

// Text that wraps to its width.
Label {
    wrapMode: Text.Wrap
    lineHeight: 1.1
    verticalAlignment: Text.AlignTop
}
