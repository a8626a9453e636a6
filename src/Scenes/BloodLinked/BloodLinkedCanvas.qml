import QtQuick
import QtQuick.Layouts
import Kit
import Game

ColumnLayout {
    spacing: Theme.gap

    Carries {
        type: "BloodLinkedTreeSceneController"
        property Item soulFragmentImage: soulFragmentText.picture
    }

    Surface {
        id: characterButton
        text: characterName.text
        flat: true
        Layout.fillWidth: true
        implicitHeight: 236

        RowLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Item {
                implicitWidth: 148
                implicitHeight: 188

                ZoomedHead { id: characterImage; anchors.fill: parent }
            }

            ColumnLayout {
                spacing: Theme.smallGap / 2

                Heading { id: characterName; Layout.fillWidth: true }
                BloodBalance { id: goldText; icon: "Icons/Gold"; implicitHeight: 52; visible: text !== "" }
                BloodBalance { id: soulFragmentText; implicitHeight: 52; visible: text !== "" }
            }

            Picture { source: "Kit/Next"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
        }
    }

    RowLayout {
        spacing: Theme.gap

        Button { id: statsButton; text: "Stats"; selected: statsTreeRoot.visible; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Button { id: skillsButton; text: "Skills"; selected: skillsTreeRoot.visible; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        BloodLinkedTreePage { id: statsTreeRoot; footroom: selectionPanel.visible ? selectionPanel.height + Theme.smallGap : 0 }
        BloodLinkedTreePage { id: skillsTreeRoot; footroom: statsTreeRoot.footroom; visible: false }

        PointerArea {
            id: selectionPanel
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: details.implicitHeight + 2 * Theme.gap
            visible: false

            Panel { anchors.fill: parent; highlighted: true }

            ColumnLayout {
                id: details
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.smallGap

                Heading { id: selectionNameText; Layout.fillWidth: true }

                Paragraph {
                    id: selectionDescriptionText
                    Layout.fillWidth: true
                    maximumLineCount: 3
                    color: Theme.muted
                    font.pixelSize: Theme.smallSize
                }

                Label { id: selectionCostText; Layout.fillWidth: true; color: Theme.gold }

                RowLayout {
                    spacing: Theme.gap

                    Button { id: unboostButton; text: "Unboost" }
                    Button { id: purchaseButton; primary: true; Layout.fillWidth: true }
                }
            }
        }
    }
}
