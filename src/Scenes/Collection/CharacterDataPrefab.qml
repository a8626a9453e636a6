import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    readonly property Item nameText: titleText

    objectName: "typeDetails"
    closable: true

    Carries { type: "CharacterDataPrefab" }

    CharacterPortrait {
        id: portrait
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 420
        Layout.preferredHeight: 560
    }

    Caption { id: mountedText; Layout.alignment: Qt.AlignHCenter; color: Theme.gold; visible: text !== "" }

    RowLayout {
        spacing: 2 * Theme.margin

        StatLine { name: "Growth"; Label { id: growthText; Layout.fillWidth: true } }
        StatLine { name: "Worth"; Label { id: worthText; Layout.fillWidth: true } }
    }

    Paragraph { id: autoAttackDescriptionText; Layout.fillWidth: true; maximumLineCount: 4 }

    PagedView {
        id: skillPanelController
        Layout.fillWidth: true
        Layout.preferredHeight: 290
        inset: contentPanel.children.length > 1 ? 72 : 0
        emptyText: "No skills."
    }

    Button { id: okButton; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 440; text: "OK"; primary: true }

    Component { id: skillPrefab; CollectionSkillPrefab { width: skillPanelController.pageWidth } }
}
