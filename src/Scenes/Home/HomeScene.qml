import QtQuick
import QtQuick.Layouts
import Kit
import Game

Backdrop {
    source: "Backdrops/Home"

    Carries { id: view; type: "HomeSceneView" }
    Carries { type: "HomeSceneController" }
    Carries { type: "HomeAuthenticationController" }
    Carries { type: "SceneMusic"; property string music: "Home" }

    Shadow {
        anchors.fill: standing
        shadowCornerRadius: 2 * Theme.gap
        shadowScale: 1
        shadowOffsetY: Theme.smallGap
        innerOpacity: 0.6
    }

    Panel {
        id: standing
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        height: gauges.y + gauges.height + Theme.gap

        TapArea {
            id: usernameButton
            width: parent.width
            height: 164
            text: "Profile"
            opacity: pressed ? Theme.disabledOpacity : 1

            GridLayout {
                anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.smallGap }
                columns: 3
                columnSpacing: Theme.gap
                rowSpacing: 0

                Picture { Layout.rowSpan: 2; Layout.preferredWidth: 120; Layout.preferredHeight: 120; source: "Home/Crest" }
                Heading { id: usernameText; Layout.fillWidth: true }
                Heading { id: levelText; Layout.alignment: Qt.AlignRight; font.pixelSize: Theme.buttonSize }
                Bar { id: xpSlider; Layout.fillWidth: true }

                Row {
                    Layout.alignment: Qt.AlignRight
                    spacing: Theme.smallGap

                    Label { id: xpLeftText; font.pixelSize: Theme.smallSize }
                    Caption { text: "to next"; visible: xpLeftText.text !== "" }
                }
            }
        }

        RowLayout {
            id: gauges
            anchors { left: parent.left; right: parent.right; top: usernameButton.bottom; margins: Theme.gap; topMargin: Theme.smallGap }
            spacing: Theme.gap

            HomeGauge {
                icon: "Icons/Energy"

                RowLayout {
                    Label { Layout.fillWidth: true; text: "Energy" }
                    Label { id: energyText }
                }
                Bar { id: energySlider; Layout.fillWidth: true; fillColor: Theme.energy }
                Caption { id: energyRegenText; Layout.fillWidth: true }
            }

            HomeGauge {
                icon: "Icons/Morale"

                Label { text: "Morale" }
                Bar { id: moraleSlider; Layout.fillWidth: true; fillColor: Theme.morale }
                Caption { id: moraleRegenText; Layout.fillWidth: true }
            }
        }
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap

        Button {
            id: adventureButton
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            primary: true
            text: "Adventure"
            textSize: Theme.displaySize
            icon: "Icons/Battle"
            iconSize: 130

            Shadow {
                z: -1
                anchors.fill: parent
                targetButton: adventureButton
                shadowColor: Theme.actionTop
                shadowCornerRadius: 2 * Theme.gap
                shadowScale: 1
                shadowTransition: 0.15
                innerOpacity: 0.6
                shadowHoverInnerOpacity: 1
            }
        }

        RowLayout {
            spacing: Theme.gap

            HomeTile { id: forgePactButton; text: "Pacts"; icon: "Icons/Pact"; Badge { id: forgePactNotification; visible: false } }
            HomeTile { id: vessalinButton; text: "Vessalin"; icon: "Icons/Ritual" }
            HomeTile { id: wagonButton; text: "Wagon"; icon: "Icons/Wagon"; Badge { id: wagonNotification; visible: false } }
        }

        RowLayout {
            spacing: Theme.gap

            HomeSmallTile { id: boardButton; text: "Board"; icon: "Icons/Board"; Badge { id: boardNotification; visible: false } }
            HomeSmallTile { id: infoButton; text: "Info"; icon: "Icons/Info"; Badge { id: infoNotification; visible: false } }
            HomeSmallTile { id: shopButton; text: "Shop"; icon: "Icons/Shop" }
            HomeSmallTile { id: moreButton; text: "More"; icon: "Icons/Menu" }
        }
    }
}
