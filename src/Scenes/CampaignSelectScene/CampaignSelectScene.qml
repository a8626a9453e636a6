import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: "Adventure"
    backdrop: "Backdrops/World"
    veiled: false
    story: ["Three lands, traveller, each worse than the last. Pick one, then a place in it, then the brigade that has to walk there.",
            "I mark the road that suits you next. You may close my advice and pick your own."]

    Carries { type: "CampaignSelectSceneController" }

    Item {
        id: worldMap
        // Low, so that the buttons under the map stay under the thumb on a tall screen.
        anchors { bottom: screen.body.bottom; horizontalCenter: screen.body.horizontalCenter }
        width: screen.body.width
        height: chart.height + 2 * Theme.touch

        Carries { type: "RegionMapController" }

        Chart {
            id: chart
            y: Theme.touch - Theme.gap
            source: "World/Map"

            Item { id: regionParent; anchors.fill: parent }

            TapArea {
                id: marker
                width: 300
                height: 480
                text: "Enter"

                Picture {
                    anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 70 }
                    width: 110
                    height: width
                    source: "World/Marker"
                }

                Panel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 220
                    height: 84
                    highlighted: true
                    topColor: marker.pressed ? Theme.actionBottom : Theme.actionTop
                    bottomColor: Theme.actionBottom

                    Heading { anchors.centerIn: parent; font.pixelSize: Theme.buttonSize; text: marker.text }
                }
            }
        }

        Heading { width: parent.width; height: chart.y - Theme.gap; horizontalAlignment: Text.AlignHCenter; text: "Choose a Land" }

        PagedView {
            id: regionScrollView
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            controller: "RegionScrollView"
            centred: true
        }
    }

    RegionDetailView { id: regionDetailView; anchors.fill: worldMap; visible: false }
    // Made when first opened. The preparation covers the zone's choice, which stays open beneath it.
    Component { id: zoneSelectionPanel; ZoneSelection { id: zoneSelection } }
    Component { id: adventurePrepPanel; AdventurePrep { id: adventurePrep; z: 11 } }

    Component { id: regionPrefab; PlaceBadge { objectName: "regionButton" } }
    Component { id: regionSelectionPrefab; HorizontalScrollViewSelectionPrefab { width: regionScrollView.pageWidth } }
}
