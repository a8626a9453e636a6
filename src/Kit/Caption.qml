import QtQuick
import Kit

// Small, quiet text.
Label {
    color: Theme.muted
    font.pixelSize: Theme.smallSize
}
