import QtQuick
import QtQuick.Layouts
import Kit
import Game

BazaarPanel {
    id: panel

    // The chosen character has since been put up or handed over.
    property bool characterIsGone: false
    readonly property bool chosen: characterNameText.text !== ""

    title: "Make an Offer"

    Carries { type: "BazaarCreateOfferPanel" }

    Heading { text: "You give" }

    Surface {
        id: selectCharacterButton
        Layout.fillWidth: true
        implicitHeight: 440
        flat: true
        text: "Choose a familiar"

        RowLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.margin

            CharacterPortrait {
                id: portrait
                Layout.preferredWidth: 294
                Layout.preferredHeight: 392
                opacity: panel.characterIsGone ? Theme.disabledOpacity : 1

                Picture { anchors { fill: parent; margins: 96 } source: "Kit/Plus"; visible: !panel.chosen }
            }

            ColumnLayout {
                spacing: Theme.smallGap

                Heading { Layout.fillWidth: true; text: selectCharacterButton.text; color: Theme.muted; visible: !panel.chosen }
                Heading { id: characterNameText; Layout.fillWidth: true; visible: panel.chosen }
                Paragraph {
                    objectName: "characterNote"
                    Layout.fillWidth: true
                    color: panel.characterIsGone ? Theme.dangerText : Theme.muted
                    text: panel.characterIsGone ? "No longer with you. Tap to choose another."
                                                : "It leaves your ranks as soon as the offer is made."
                }
            }
        }
    }

    Heading { text: "You ask for" }
    BazaarTermSlots { id: termSlots; Layout.fillWidth: true }
    Item { Layout.fillHeight: true }
    Button { id: createButton; Layout.fillWidth: true; text: "Create offer"; primary: true }
}
