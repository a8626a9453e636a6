import QtQuick
import Kit

// A bar whose value the player sets.
TapArea {
    id: slider

    property alias from: bar.from
    property alias to: bar.to
    property alias value: bar.value
    property bool wholeNumbers: false
    signal edited

    function follow() {
        const exact = from + (to - from) * Math.max(0, Math.min(1, (point.x - bar.x) / bar.width))
        const chosen = wholeNumbers ? Math.round(exact) : exact
        if (chosen !== value) {
            value = chosen
            edited()
        }
    }

    onPointChanged: follow()
    dragAxes: Qt.Horizontal
    audible: false
    implicitWidth: 600
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.Slider

    Bar {
        id: bar
        anchors { left: parent.left; right: parent.right; margins: knob.width / 2; verticalCenter: parent.verticalCenter }
    }

    Rectangle {
        id: knob
        x: bar.width * bar.fraction
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: width
        radius: width / 2
        color: slider.pressed ? Theme.gold : Theme.heading
        border { width: Theme.edge; color: Theme.panelEdge }
    }
}
