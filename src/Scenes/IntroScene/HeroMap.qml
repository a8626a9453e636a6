import QtQuick
import QtQuick.Layouts
import Kit
import Game

ScreenFrame {
    id: screen
    title: "Choose Your Hero"
    backdrop: "Backdrops/Opening4"
    backButton.visible: false

    Carries {
        id: heroSelectionController
        type: "HeroSelectionController"
        property Item nameText: detailPanel.titleText
        property Item closeButton: detailPanel.closeButton
    }

    TapArea {
        id: mapRect
        anchors { centerIn: screen.body; verticalCenterOffset: -60 }
        width: 1016
        height: 1480

        Carries { type: "MapClickHandler" }

        Picture { anchors.fill: parent; source: "Intro/Map"; radius: Theme.corner }
        Button { id: retryButton; anchors.centerIn: parent; text: "Summon the heroes"; icon: "Icons/Refresh"; primary: true }
    }

    Paragraph {
        anchors { top: mapRect.bottom; topMargin: Theme.margin; left: mapRect.left; right: mapRect.right }
        horizontalAlignment: Text.AlignHCenter
        text: "Tap a hero to hear their tale. You choose only once."
    }

    Modal {
        id: detailPanel
        closable: true

        Picture {
            id: heroImage
            Layout.fillWidth: true
            Layout.preferredHeight: 720
            fillMode: Picture.Cover
            radius: Theme.corner

            Rectangle {
                id: sloganFrame
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                height: sloganText.height + 2 * Theme.gap
                radius: Theme.corner
                color: Theme.scrim

                Paragraph {
                    id: sloganText
                    anchors { left: parent.left; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.heading
                    font.italic: true
                    maximumLineCount: 3
                }
            }
        }

        Paragraph { id: descriptionText; Layout.fillWidth: true; maximumLineCount: 8 }
        Divider {}
        Paragraph { id: skillText; Layout.fillWidth: true; color: Theme.gold; maximumLineCount: 3 }
        Button { id: confirmButton; Layout.fillWidth: true; text: "Choose this hero"; primary: true }
    }

    Component {
        id: markerPrefab

        Item {
            id: marker

            property string name

            objectName: "heroMarker"
            width: 330
            height: 400

            Picture { anchors.centerIn: portrait; width: 520; height: width; source: "Kit/Glow"; color: Theme.well }
            CharacterPortrait { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; width: 210; height: 280 }

            Panel {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 112

                Heading {
                    anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.textSize
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.Fit
                    maximumLineCount: 2
                    text: marker.name
                }
            }
        }
    }
}
