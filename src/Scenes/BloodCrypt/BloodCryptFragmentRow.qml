import QtQuick
import QtQuick.Layouts
import Kit

Panel {
    objectName: "fragmentRow"
    height: 2 * Theme.touch + 2 * Theme.gap - Theme.margin

    Carries { type: "BloodCryptFragmentEntryPrefab" }

    GridLayout {
        anchors { fill: parent; margins: Theme.gap }
        columns: 4
        columnSpacing: Theme.gap
        rowSpacing: 0

        Picture { id: itemImage; radius: Theme.corner; Layout.rowSpan: 2; Layout.preferredWidth: 142; Layout.preferredHeight: 142 }
        Heading { id: fragmentNameText; Layout.columnSpan: 3; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize }

        ColumnLayout {
            Caption { id: priceText; Layout.fillWidth: true }
            Label { id: balanceText; Layout.fillWidth: true }
        }

        TextField { id: quantityInput; placeholder: "1"; digitsOnly: true; maximumLength: 9; Layout.preferredWidth: 170 }
        Button { id: exchangeButton; text: "Exchange"; Layout.preferredWidth: 290 }
    }
}
