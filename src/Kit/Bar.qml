import QtQuick
import Kit

// Shows how far `value` lies between `from` and `to`.
Rectangle {
    id: bar

    property real from: 0
    property real to: 1
    property real value: 0
    property alias fillColor: fill.color
    readonly property real fraction: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
    signal edited

    function keepInRange() {
        value = Math.max(from, Math.min(to, value))
    }

    onValueChanged: if (value > to || value < from) keepInRange()
    onToChanged: if (value > to) keepInRange()
    implicitWidth: 300
    implicitHeight: 24
    radius: height / 2
    color: Theme.well
    border { width: Theme.edge; color: Theme.line }

    Accessible.role: Accessible.ProgressBar

    Rectangle {
        id: fill
        x: Theme.edge
        y: Theme.edge
        width: Math.max(height / 2, (bar.width - 2 * Theme.edge) * bar.fraction)
        height: bar.height - 2 * Theme.edge
        radius: height / 2
        color: Theme.gold
        visible: bar.fraction > 0
    }
}
