import QtQuick
import Kit
import Game

// The part of the campaign that lies near the player.
Item {
    id: map

    // The scene's backdrop, which follows the area.
    property Item background

    clip: true

    Carries { type: "GraphManager"; property real spacing: 224 }

    Item {
        id: mist

        property color color: Theme.raisedTop

        anchors.fill: parent

        Rectangle {
            anchors { fill: parent; topMargin: parent.height * 0.6 }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(mist.color, 0) }
                GradientStop { position: 1; color: Qt.alpha(mist.color, 0.8) }
            }
        }
    }

    // The current node lies low, which leaves room for the way ahead.
    Item {
        x: map.width / 2
        y: map.height / 2 + 120

        Item {
            id: mapRoot

            Item { id: edgeContainer }
            Item { id: nodeContainer }
        }
    }

    Component { id: nodePrefab; MapNode { visible: false } }

    Component {
        id: edgePrefab

        Item {
            id: edge

            property bool open: false
            property bool walked: false
            // Towards a node that is still hidden.
            property bool fading: false

            objectName: "mapEdge"
            visible: false
            height: 20

            CampaignMapStroke { anchors.fill: parent; tint: edge.open ? Qt.alpha(Theme.gold, 0.35) : Theme.shade; fading: edge.fading }

            CampaignMapStroke {
                anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
                tint: edge.open ? Theme.heading : edge.walked ? Theme.gold : Qt.alpha(Theme.muted, 0.5)
                fading: edge.fading
            }
        }
    }

    Component {
        id: playerMarkerPrefab

        Item {
            objectName: "playerMarker"
            width: 184
            height: width

            Carries { type: "PlayerMarker" }

            Picture {
                id: heroImage
                anchors { fill: parent; margins: 4 }
                source: "Campaign/Hero"
                fillMode: Picture.Cover
                radius: width / 2
            }

            Picture { anchors.fill: parent; source: "Campaign/Ring"; color: Theme.heading }
        }
    }
}
