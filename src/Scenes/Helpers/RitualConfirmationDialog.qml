import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    id: dialog

    property alias icon: emblem.source

    z: 30
    visible: false

    Carries {
        type: "RitualConfirmationDialog"
        property Item goldText: gold.value
        property Item costText: cost.value
        property Item worthText: worth.value
    }

    Picture {
        id: emblem
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 160
        Layout.preferredHeight: 160
    }

    Paragraph {
        id: messageText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.buttonSize
    }

    RitualConfirmationTerm { id: gold; name: "Your gold" }
    RitualConfirmationTerm { id: cost; name: "Cost" }
    RitualConfirmationTerm { id: worth; name: "You receive" }

    RowLayout {
        Layout.topMargin: Theme.gap
        spacing: Theme.gap

        Button { id: cancelButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Cancel" }
        Button { id: confirmButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Confirm"; primary: true }
    }
}
