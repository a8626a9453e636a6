import QtQuick
import QtQuick.Layouts
import Kit
import Game

Panel {
    // Names the row by its reward.
    readonly property string text: entryNameText.text

    objectName: "wagonRow"
    height: 216

    Carries { type: "WagonEntryPrefab" }

    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        GoodsIcon {
            id: icon
            implicitWidth: 168

            Picture { anchors { fill: parent; margins: Theme.margin } source: "Icons/Gift"; visible: entryNameText.text === "" }
        }

        ColumnLayout {
            spacing: Theme.smallGap / 2

            Heading { id: entryNameText; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize }

            RowLayout {
                spacing: Theme.gap

                Label { id: amountText; color: Theme.gold; font.bold: true }
                Label { id: originText; Layout.fillWidth: true }
            }

            RowLayout {
                spacing: Theme.smallGap
                visible: dateText.text !== ""

                Picture { source: "Icons/Time"; Layout.preferredWidth: 32; Layout.preferredHeight: 32 }
                Caption { text: "Kept until" }
                Caption { id: dateText; Layout.fillWidth: true }
            }
        }

        Button { id: claimButton; text: "Claim"; Layout.preferredWidth: 210 }
    }
}
