import QtQuick
import Kit

TapArea {
    id: node
    objectName: "node"
    width: 148
    height: width
    scale: pressed ? 0.94 : 1

    Carries { type: "BloodLinkedNodePrefab" }

    Picture {
        id: availableMark
        anchors { fill: parent; margins: -44 }
        source: "Kit/Glow"
        color: Theme.health

        Rectangle {
            anchors.centerIn: parent
            width: node.width + 8
            height: width
            radius: width / 2
            color: Theme.health
        }
    }

    Picture {
        id: nodeImage
        anchors.fill: parent
        source: "Blood/Node"
        color: lockedMark.visible ? Theme.muted : "white"
    }

    Picture {
        id: lockedMark
        anchors { right: parent.right; bottom: parent.bottom }
        width: 48
        height: width
        source: "Blood/Locked"
    }

    Rectangle {
        id: selectionIndicator
        anchors { fill: parent; margins: -16 }
        radius: width / 2
        color: "transparent"
        border { width: 7; color: Theme.heading }
        visible: false
    }
}
