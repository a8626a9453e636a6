import QtQuick
import QtQuick.Layouts
import Kit
import Game

Panel {
    id: entry

    property bool claimed: false

    objectName: "bonusDay"
    height: 204
    highlighted: claimButton.enabled

    Carries { type: "LoginBonusEntryPrefab" }

    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Item {
            Layout.preferredWidth: 156
            Layout.preferredHeight: 156

            ZoomedHead { id: characterImage; anchors.fill: parent; fillMode: Picture.Cover }
            Picture { id: itemImage; anchors.fill: parent; radius: Theme.smallGap }
            Picture { id: frameImage; anchors.fill: parent; fillMode: Picture.Stretch }

            Rectangle {
                anchors.fill: parent
                radius: Theme.smallGap
                color: Theme.veil
                visible: entry.claimed

                MarkupImage { anchors { fill: parent; margins: Theme.gap } image: "Kit/Check" }
            }
        }

        ColumnLayout {
            spacing: 0

            Heading { id: dayText; font.pixelSize: Theme.buttonSize }
            Label { id: entryNameText; Layout.fillWidth: true; text: "A sealed gift" }
            Caption { id: amountText }
        }

        Button {
            id: claimButton
            Layout.preferredWidth: 280
            primary: true
            // A day that can't be claimed reads as a flat word, not as a faded button, so that it keeps its contrast.
            flat: !enabled
            opacity: 1
            textColor: enabled ? Theme.heading : Theme.muted
        }
    }
}
