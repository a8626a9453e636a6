import QtQuick
import Kit

// A picture that fills its parent: the root of a scene that has no title bar.
Picture {
    anchors.fill: parent
    fillMode: Picture.Cover
}
