import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    objectName: "characterCard"
    z: 20
    visible: false
    spacing: 18

    component Value: Label {
        Layout.fillWidth: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallSize
    }

    component Gain: Label {
        color: text.startsWith("-") ? Theme.dangerText : Theme.health
        font { bold: true; pixelSize: Theme.smallSize }
    }

    component Mark: Picture {
        Layout.preferredWidth: 64
        Layout.preferredHeight: 64
    }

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

                Mark { id: raceImage }
                Mark { id: genderImage }
                Caption { id: raceText; Layout.fillWidth: true }
            }

            StatLine { name: "Level"; Value { id: levelText } }
            StatLine { name: "HP"; Value { id: hpText } Gain { id: hpPlusText } }
            StatLine { name: "ATK"; Value { id: atkText } Gain { id: atkPlusText } }
            StatLine { name: "DEF"; Value { id: defText } Gain { id: defPlusText } }
            StatLine { name: "WIS"; Value { id: wisText } Gain { id: wisPlusText } }
            StatLine { name: "AGI"; Value { id: agiText } Gain { id: agiPlusText } }
            StatLine { name: "Growth"; Value { id: growthText } }
            StatLine { name: "Worth"; Value { id: worthText } }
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
