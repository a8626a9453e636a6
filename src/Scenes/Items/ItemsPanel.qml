import QtQuick
import QtQuick.Layouts
import Kit
import Game

// The inventory over the campaign's map, opened by ItemsList::Show. It carries the ItemUsageManager, whose news
// its header shows.
Item {
    anchors.fill: parent
    z: 10

    Modal {
        id: root
        objectName: "itemsPanel"
        title: "Items"
        tall: true
        closable: true

        Carries { type: "ItemsList"; property bool isInCampaign: true }

        ScrollView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyText: "You carry nothing that helps on the road."

            Column { id: content; spacing: Theme.smallGap }
        }
    }

    FamiliarSelectionView {}

    Component { id: itemListPrefab; ItemListRow { width: list.width } }
}
