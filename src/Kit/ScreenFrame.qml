import QtQuick
import Kit

// The frame of a scene: backdrop, title and the way out. Anchor the content to `body`.
Item {
    property alias title: titleText.text
    readonly property alias titleText: titleText
    property alias backdrop: background.source
    readonly property alias background: background
    // Darkens the backdrop, for screens that are mostly text and lists.
    property alias veiled: veil.visible
    readonly property alias backButton: backButton
    // The free square at the title bar's right end.
    readonly property alias corner: corner
    readonly property alias body: body

    anchors.fill: parent

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Backdrop { id: background }

    Rectangle {
        id: veil
        anchors.fill: parent
        color: Theme.veil
    }

    Rectangle {
        z: 1
        width: parent.width
        height: Theme.titleBarHeight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelTop }
            GradientStop { position: 1; color: Theme.panelBottom }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.edge
            color: Theme.panelEdge
        }

        IconButton {
            id: backButton
            x: Theme.margin
            y: Theme.gap
            text: "Back"
            icon: "Kit/Back"
        }

        Heading {
            id: titleText
            anchors { fill: parent; leftMargin: Theme.touch + Theme.margin + Theme.gap; rightMargin: anchors.leftMargin }
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.titleSize
        }
    }

    Item {
        id: corner
        x: parent.width - width - Theme.margin
        y: Theme.gap
        width: Theme.touch
        height: Theme.touch
    }

    Item {
        id: body
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.titleBarHeight + Theme.gap }
    }
}
