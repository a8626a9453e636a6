import QtQuick
import Kit
import Game

ScrollView {
    id: page

    // Room to scroll the last nodes out from under the selection panel.
    property real footroom: 0

    anchors.fill: parent
    flickableDirection: Flickable.AutoFlickIfNeeded
    contentWidth: Math.max(width, tree.width)
    emptyText: "Nothing stirs in this tree."

    Carries { type: "BloodLinkedTreeView" }

    Item {
        width: page.contentWidth
        height: tree.height > 0 ? tree.height + page.footroom : 0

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
