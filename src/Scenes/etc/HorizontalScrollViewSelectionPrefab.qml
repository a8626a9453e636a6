import QtQuick
import Kit

// A labelled entry of a PagedView; give it a width.
Panel {
    height: Theme.touch

    Carries { type: "HorizontalScrollViewSelectionPrefab" }

    Heading {
        id: label
        anchors { fill: parent; margins: Theme.gap }
        horizontalAlignment: Text.AlignHCenter
    }
}
