import QtQuick
import Kit
import Game

ScrollView {
    id: page

    // Ends above whatever lies at the foot, so that no node is hidden under it.
    property real footroom: 0

    anchors { fill: parent; bottomMargin: footroom }
    flickableDirection: Flickable.AutoFlickIfNeeded
    contentWidth: Math.max(width, tree.width)
    emptyText: "Nothing stirs in this tree."

    Carries { type: "BloodLinkedTreeView" }

    Item {
        width: page.contentWidth
        height: tree.height

        Item {
            id: tree
            anchors.horizontalCenter: parent.horizontalCenter

            Item { id: linkParent; anchors.fill: parent }
            Item { id: nodeParent; anchors.fill: parent }
        }
    }

    Component { id: nodePrefab; BloodLinkedNode {} }

    Component {
        id: linkPrefab

        Rectangle {
            property bool open: false

            height: 8
            antialiasing: true
            color: open ? Theme.gold : Theme.raisedTop
        }
    }
}
