import QtQuick
import QtQuick.Layouts
import Kit

Modal {
    objectName: "confirmationDialog"
    z: 30
    visible: false

    Carries { type: "ConfirmationDialog" }

    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 120
        Layout.preferredHeight: 120
        source: "Icons/Question"
    }

    Paragraph {
        id: messageText
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.buttonSize
        maximumLineCount: 14
    }

    RowLayout {
        spacing: Theme.gap

        Button { id: cancelButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Cancel" }
        Button { id: denyButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "No" }
        Button { id: confirmButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Yes"; primary: true }
    }
}
