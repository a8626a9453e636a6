import QtQuick
import QtQuick.Layouts
import Kit
import Game

// One offer in full: the player's own, or one that the player may accept.
BazaarPanel {
    id: sheet

    property bool own: false
    property bool hasCard: false
    // Something that the offer gives or asks for could not be shown.
    property bool incomplete: false

    title: own ? "My Offer" : "Offer"

    Carries { type: sheet.own ? "BazaarMyOfferDetailsPanel" : "BazaarOfferDetailsPanel" }

    Heading { text: sheet.own ? "You give" : "You receive" }

    Surface {
        id: offeredButton
        Layout.fillWidth: true
        implicitHeight: 380
        flat: true
        text: "Inspect"

        RowLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.margin

            GoodsIcon { id: offeredIcon; implicitWidth: 332 }

            ColumnLayout {
                spacing: Theme.smallGap

                Heading { id: offeredName; Layout.fillWidth: true }
                Label { id: offeredDetail; Layout.fillWidth: true; color: Theme.gold }

                RowLayout {
                    Layout.topMargin: Theme.gap
                    spacing: Theme.smallGap
                    visible: sheet.hasCard

                    Picture { source: "Icons/Search"; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                    Caption { Layout.fillWidth: true; text: "Tap to see its level and skills" }
                }
            }
        }
    }

    Heading { text: sheet.own ? "You ask for" : "You give" }
    BazaarTermSlots { id: termSlots; Layout.fillWidth: true }
    Item { Layout.fillHeight: true }

    Label {
        objectName: "refusalText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.dangerText
        text: sheet.incomplete ? "This offer cannot be shown in full." : "You lack some of what is asked for."
        visible: !acceptButton.enabled
    }

    Button { id: acceptButton; Layout.fillWidth: true; text: "Accept"; primary: true; visible: !sheet.own }
}
