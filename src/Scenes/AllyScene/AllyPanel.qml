import QtQuick
import Kit
import Game

// One tab of the ally scene: a list, below whatever takes `headerHeight`.
Item {
    property Item navigationButton
    property Component allyProfilePrefab
    property real headerHeight: 0
    property alias emptyText: list.emptyText
    readonly property alias contentRoot: contentRoot

    anchors.fill: parent
    visible: false

    ScrollView {
        id: list
        anchors { fill: parent; topMargin: parent.headerHeight }

        Column { id: contentRoot; width: list.width; spacing: Theme.smallGap }
    }
}
