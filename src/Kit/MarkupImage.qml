import QtQuick
import Kit

// A picture given as a whole `image` or as a `sprite`, each a recipe's name or a Sprite. The sprite wins.
Item {
    property var image
    property var sprite
    readonly property var shown: sprite || image || ""
    property alias fillMode: picture.fillMode

    onShownChanged: picture[typeof shown === "string" ? "source" : "sprite"] = shown

    Picture {
        id: picture
        anchors.fill: parent
    }
}
