import QtQuick
import QtQuick.Layouts
import Kit
import Game

Panel {
    objectName: "familiarRow"
    height: 228

    Carries { type: "BloodCryptFamiliarEntryPrefab" }

    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        ZoomedHead { id: characterImage; Layout.preferredWidth: 142; Layout.preferredHeight: 180 }

        ColumnLayout {
            spacing: Theme.smallGap / 2

            Heading { id: entryNameText; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize }
            Caption { id: stageText; Layout.fillWidth: true }
            BloodBalance { id: priceText; icon: "Blood/Relic"; implicitHeight: 52; visible: !purchaseButton.selected }
            Label { text: "Bound to you"; color: Theme.gold; visible: purchaseButton.selected }
        }

        Button { id: purchaseButton; Layout.preferredWidth: 290 }
    }
}
