import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    title: "How many?"
    visible: false

    Carries { type: "ItemAmountPopup" }

    ItemIcon { id: icon; Layout.alignment: Qt.AlignHCenter; implicitWidth: 240 }
    Heading { id: itemName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.smallGap

        Label { text: "You own"; color: Theme.muted }
        Label { id: amountText; color: Theme.gold }
    }

    RowLayout {
        spacing: Theme.gap

        IconButton { id: minusButton; text: "Fewer"; icon: "Kit/Minus" }
        TextField { id: amountInput; Layout.fillWidth: true; placeholder: "Amount"; digitsOnly: true; maximumLength: 10 }
        IconButton { id: plusButton; text: "More"; icon: "Kit/Plus" }
    }

    RowLayout {
        spacing: Theme.gap

        Button { id: cancelButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Cancel" }
        Button { id: okButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "OK"; primary: true }
    }
}
