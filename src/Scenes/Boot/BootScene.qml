import QtQuick
import Kit

Backdrop {
    source: "Backdrops/Boot"

    Carries { type: "BootSceneController" }

    // The name, lettered when the art is made: the first frame draws a picture rather than large glyphs.
    Picture {
        anchors { left: parent.left; right: parent.right }
        y: parent.height / 2 - 580
        height: 116 // the lettering's own
        source: "Boot/Logo"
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
