import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    objectName: "characterCard"
    z: 20
    visible: false
    spacing: 18

    Carries { type: "CharacterView" }

    RowLayout {
        Layout.topMargin: -Theme.gap
        spacing: Theme.gap

        Heading { id: characterNameText; Layout.fillWidth: true; font.pixelSize: Theme.titleSize }
        Caption { id: mountedText; color: Theme.gold }

        IconButton {
            id: lockCharacterButton
            text: selected ? "Unlock" : "Lock"
            icon: selected ? "Icons/Locked" : "Icons/Unlocked"
        }
    }

    RowLayout {
        spacing: Theme.margin

        CharacterPortrait {
            id: portrait
            Layout.preferredWidth: 510
            Layout.preferredHeight: 680

            Picture {
                id: isInCampaignImage
                anchors { top: parent.top; right: parent.right; margins: Theme.margin }
                width: 80
                height: width
                source: "Icons/Campaign"
            }
        }

        ColumnLayout {
            spacing: 0

            RowLayout {
                spacing: Theme.smallGap

                Picture { id: raceImage; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
                Picture { id: genderImage; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
                Caption { id: raceText; Layout.fillWidth: true }
            }

            StatLine { name: "Level"; CharacterViewValue { id: levelText } }
            StatLine { name: "HP"; CharacterViewValue { id: hpText } CharacterViewGain { id: hpPlusText } }
            StatLine { name: "ATK"; CharacterViewValue { id: atkText } CharacterViewGain { id: atkPlusText } }
            StatLine { name: "DEF"; CharacterViewValue { id: defText } CharacterViewGain { id: defPlusText } }
            StatLine { name: "WIS"; CharacterViewValue { id: wisText } CharacterViewGain { id: wisPlusText } }
            StatLine { name: "AGI"; CharacterViewValue { id: agiText } CharacterViewGain { id: agiPlusText } }
            StatLine { name: "Growth"; CharacterViewValue { id: growthText } }
            StatLine { name: "Worth"; CharacterViewValue { id: worthText } }
        }
    }

    GridLayout {
        columns: 2
        rowSpacing: Theme.smallGap

        Caption { Layout.fillWidth: true; text: "Health" }
        Label { id: currentHPText; Layout.alignment: Qt.AlignRight }
        Bar { id: hpSlider; Layout.columnSpan: 2; Layout.fillWidth: true; fillColor: Theme.health }
        Caption { text: "To next level" }
        Label { id: xpleftText; Layout.alignment: Qt.AlignRight }
        Bar { id: xpSlider; Layout.columnSpan: 2; Layout.fillWidth: true }
    }

    Paragraph {
        id: autoAttackDescriptionText
        Layout.fillWidth: true
        font.pixelSize: text.length > 130 ? Theme.smallSize : Theme.textSize
        maximumLineCount: 4
    }

    PagedView {
        id: skillPanelController
        Layout.fillWidth: true
        Layout.preferredHeight: 330
        inset: contentPanel.children.length > 1 ? 72 : 0
        emptyText: "No skills learned."
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button { id: cancelButton; Layout.preferredWidth: 440; text: "Cancel" }
        Button { id: okButton; Layout.preferredWidth: 440; text: "OK"; primary: true }
    }

    Component { id: skillUIPrefab; SkillPrefab { width: skillPanelController.pageWidth } }
}
