import QtQuick
import Kit

// A row with its text on the left and the switch on the right.
TapArea {
    id: toggle

    property bool value: false
    signal edited

    implicitWidth: caption.implicitWidth + track.width + Theme.gap
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : Theme.disabledOpacity
    onClicked: {
        glide.enabled = true // Not before, so that a stored value shows at once.
        value = !value
        edited()
    }

    Accessible.role: Accessible.CheckBox
    Accessible.checked: value

    Label {
        id: caption
        anchors { left: parent.left; right: track.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        text: toggle.text
        Accessible.ignored: true
    }

    Rectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 132
        height: 72
        radius: height / 2
        color: toggle.value ? Theme.selectedTop : Theme.well
        border { width: Theme.edge; color: toggle.value ? Theme.gold : Theme.panelEdge }

        Rectangle {
            x: toggle.value ? parent.width - width - y : y
            y: 8
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            color: toggle.value ? Theme.heading : Theme.muted
            scale: toggle.pressed ? 0.85 : 1

            Behavior on x { id: glide; enabled: false; NumberAnimation { duration: 90 } }
        }
    }
}
