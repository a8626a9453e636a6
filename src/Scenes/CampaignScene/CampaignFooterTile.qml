import QtQuick
import Kit

// One of the small buttons either side of the campaign's main one.
TileButton {
    implicitWidth: 156
    implicitHeight: 168
    textSize: Theme.smallSize
}
