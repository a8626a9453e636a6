import QtQuick
import Kit

// A panel that can be tapped and shows its pressed, selected and disabled states: the ground of buttons, rows and tiles.
TapArea {
    id: surface

    // The screen's one main action.
    property bool primary: false
    // As dark as a panel, for rows and tiles, rather than raised.
    property bool flat: false
    property alias radius: face.radius

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : Theme.disabledOpacity

    Panel {
        id: face

        readonly property bool red: surface.primary && surface.enabled

        anchors.fill: parent
        highlighted: red || surface.selected
        topColor: red ? Theme.actionTop : surface.selected ? Theme.selectedTop : surface.flat ? Theme.panelTop : Theme.raisedTop
        bottomColor: red ? Theme.actionBottom : surface.selected ? Theme.selectedBottom : surface.flat ? Theme.panelBottom : Theme.raisedBottom
    }

    Rectangle {
        anchors.fill: parent
        z: 1
        radius: face.radius
        color: Theme.shade
        visible: surface.pressed
    }
}
