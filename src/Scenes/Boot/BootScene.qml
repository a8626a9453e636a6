import QtQuick
import Kit

Backdrop {
    source: "Backdrops/Boot"

    Carries { type: "BootSceneController" }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 380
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
            text: "Connecting..."
        }

        Bar {
            id: progressBar
            width: parent.width
        }
    }
}
