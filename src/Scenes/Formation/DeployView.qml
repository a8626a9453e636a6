import QtQuick
import QtQuick.Layouts
import Kit
import Game

// The swap panel. Declare it where it can cover the whole scene, and bind its id as a Ref<DeployView>.
Modal {
    title: "Deploy"
    visible: false

    Carries { type: "DeployView" }

    Column {
        id: content
        Layout.fillWidth: true
        spacing: Theme.gap
    }

    Paragraph {
        id: noReserveText
        Layout.fillWidth: true
        Layout.margins: Theme.gap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        text: "Nobody waits in reserve behind this position."
    }

    Button {
        id: cancelButton
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 420
        text: "Cancel"
    }

    Component { id: deployViewItemPrefab; DeployViewItem { width: content.width } }
}
