import QtQuick
import Kit

// A framed map of the world or of a region.
Picture {
    width: 1016
    height: 1400
    radius: Theme.corner

    Picture { anchors.fill: parent; source: "World/Frame" }
}
