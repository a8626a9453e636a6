import QtQuick
import Kit

// A map of the world or of a region, in the frame that its picture has.
Picture {
    width: 1016
    height: 1400
    radius: Theme.corner
}
