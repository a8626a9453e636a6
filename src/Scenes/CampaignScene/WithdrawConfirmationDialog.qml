import QtQuick
import QtQuick.Layouts
import Kit

Modal {
    objectName: "withdrawDialog"
    title: "Withdraw?"
    z: 30
    visible: false

    Carries { type: "WithdrawConfirmationDialog" }

    Paragraph {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gap
        horizontalAlignment: Text.AlignHCenter
        text: "Your brigade goes home and recovers. You lose your place on this map, and the coffers and reliquaries found on it."
    }

    RowLayout {
        spacing: Theme.gap

        Button { id: cancelButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Stay" }
        Button { id: confirmButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Withdraw"; primary: true }
    }
}
