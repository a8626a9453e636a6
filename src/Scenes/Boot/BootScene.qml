import QtQuick
import Kit

Backdrop {
    source: "Backdrops/Boot"

    Carries { type: "BootSceneController" }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 620
        text: "Vessalin"
        font.pixelSize: Theme.logoSize
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 120 }
        spacing: Theme.gap

        Paragraph {
            id: statusText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 4
            text: "Connecting..."
        }

        Bar {
            id: progressBar
            width: parent.width
        }

        Caption {
            id: restartHint
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Check your connection, then try again."
            visible: false
        }

        Button {
            id: retryButton
            width: parent.width
            text: "Try again"
            icon: "Icons/Refresh"
            primary: true
            visible: restartHint.visible
        }
    }
}
