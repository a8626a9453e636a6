import QtQuick
import Kit

Rectangle {
    property bool highlighted: false
    property color topColor: Theme.panelTop
    property color bottomColor: Theme.panelBottom

    radius: Theme.corner
    border.width: highlighted ? 2 * Theme.edge : Theme.edge
    border.color: highlighted ? Theme.gold : Theme.panelEdge
    gradient: Gradient {
        GradientStop { position: 0; color: topColor }
        GradientStop { position: 1; color: bottomColor }
    }
}
