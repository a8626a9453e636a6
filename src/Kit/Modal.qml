import QtQuick
import QtQuick.Layouts
import Kit

// A titled panel over its dimmed parent. Its children are laid out in a column.
Scrim {
    id: modal

    property alias title: titleText.text
    readonly property alias titleText: titleText
    // Shows `closeButton` in the corner; the code says what it does.
    property bool closable: false
    readonly property alias closeButton: closeButton
    // Takes the screen's whole height, for lists.
    property bool tall: false
    // Sits at the bottom and dims less, leaving the scene in view.
    property bool low: false
    readonly property alias panel: panel
    property alias spacing: column.spacing
    default property alias content: column.data

    z: 10
    color: low ? Theme.shade : Theme.scrim

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Shadow {
        anchors.fill: panel
        shadowColor: Theme.gold
        shadowCornerRadius: 2 * Theme.margin
        shadowScale: 1
        innerOpacity: 0.25
    }

    Panel {
        id: panel
        x: Theme.margin
        y: modal.low ? parent.height - height - Theme.margin : Math.round((parent.height - height) / 2)
        width: parent.width - 2 * Theme.margin
        height: modal.tall ? parent.height - 4 * Theme.margin : column.y + column.implicitHeight + Theme.margin
        highlighted: true

        Heading {
            id: titleText
            x: modal.closable ? Theme.touch + 2 * Theme.gap : Theme.margin
            y: Theme.gap
            width: parent.width - 2 * x
            height: modal.closable ? Theme.touch : text === "" ? 0 : 100
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.titleSize
        }

        IconButton {
            id: closeButton
            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
            visible: modal.closable
            text: "Close"
            icon: "Kit/Close"
        }

        ColumnLayout {
            id: column
            x: Theme.margin
            y: titleText.y + titleText.height + Theme.gap
            width: parent.width - 2 * Theme.margin
            height: modal.tall ? parent.height - y - Theme.margin : Math.max(1, implicitHeight) // At 0 it lays nothing out.
            spacing: Theme.gap
        }
    }
}
