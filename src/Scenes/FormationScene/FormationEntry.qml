import QtQuick
import Kit

// One formation of the carousel.
Surface {
    objectName: "formationEntry"
    text: label.text

    Carries { type: "HorizontalScrollViewSelectionPrefab" }

    Heading {
        id: label
        anchors { fill: parent; margins: Theme.smallGap }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textSize
        Accessible.ignored: true
    }
}
