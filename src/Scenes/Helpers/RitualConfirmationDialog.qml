import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    id: dialog

    property alias icon: emblem.source

    // Shown only while its value has a text.
    component Term: StatLine {
        readonly property alias value: figure

        nameWidth: 300
        visible: figure.text !== ""
        Layout.leftMargin: 3 * Theme.margin
        Layout.rightMargin: 3 * Theme.margin

        Label { id: figure; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; font.bold: true }
        Picture { Layout.preferredWidth: 52; Layout.preferredHeight: 52; source: "Icons/Gold" }
    }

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

    Term { id: gold; name: "Your gold" }
    Term { id: cost; name: "Cost" }
    Term { id: worth; name: "You receive" }

    RowLayout {
        Layout.topMargin: Theme.gap
        spacing: Theme.gap

        Button { id: cancelButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Cancel" }
        Button { id: confirmButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Confirm"; primary: true }
    }
}
