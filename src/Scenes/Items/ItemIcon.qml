import QtQuick
import Kit

// An item's icon in its frame. It is square.
Item {
    implicitWidth: 156
    implicitHeight: implicitWidth

    Carries { type: "ItemIcon" }

    Picture { id: itemImage; anchors { fill: parent; margins: Theme.edge } radius: width / 8 }
    Picture { id: frameImage; anchors.fill: parent }
}
