import QtQuick
import Kit

Item {
    objectName: "mapNode"
    width: 152
    height: width

    Carries {
        type: "NodeView"
        property color lockedColor: Qt.darker(Theme.muted, 1.1)
        property color reachableColor: Theme.heading
        property color currentColor: Theme.morale
        property color visitedColor: Qt.darker(Theme.gold, 1.4)
    }

    Picture { id: glow; anchors.centerIn: parent; width: 2.2 * parent.width; height: width; source: "Kit/Glow" }

    Panel {
        anchors { fill: parent; margins: Theme.edge }
        radius: width / 2
        topColor: button.pressed ? Theme.selectedBottom : button.enabled ? Theme.raisedTop : Theme.panelTop
        bottomColor: Theme.well
    }

    Picture { id: ring; anchors.fill: parent; source: "Campaign/Ring" }
    Picture { id: icon; anchors { fill: parent; margins: Theme.margin } }
    TapArea { id: button; objectName: enabled ? "reachableNode" : ""; anchors.fill: parent }
}
