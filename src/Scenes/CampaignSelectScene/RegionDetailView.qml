import QtQuick
import Kit
import Game

Item {
    Carries { type: "RegionDetailView" }

    Heading { id: regionNameText; width: parent.width; height: background.y - Theme.gap; horizontalAlignment: Text.AlignHCenter }

    Chart {
        id: background
        y: Theme.touch - Theme.gap

        Item { id: areaParent; anchors.fill: parent }
    }

    Button { id: mapButton; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } text: "World Map"; icon: "Icons/Map" }

    Component { id: areaPrefab; PlaceBadge { objectName: "areaButton" } }
}
