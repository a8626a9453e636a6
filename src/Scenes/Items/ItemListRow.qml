import QtQuick
import QtQuick.Layouts
import Kit
import Game

Panel {
    // Names the row by its item.
    readonly property string text: itemName.text

    objectName: "itemRow"
    height: 204

    Carries { type: "ItemListPrefab" }

    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        ItemIcon {
            id: icon

            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.smallGap }
                width: Math.max(height, countText.implicitWidth + Theme.gap)
                height: 48
                radius: Theme.smallGap
                color: Theme.well
                border { width: Theme.edge; color: Theme.panelEdge }

                Label { id: countText; anchors.centerIn: parent; font { bold: true; pixelSize: Theme.smallSize } }
            }
        }

        ColumnLayout {
            spacing: 0

            Heading { id: itemName; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize }
            Caption { id: itemDescription; Layout.fillWidth: true; wrapMode: Text.Wrap; maximumLineCount: 2 }
        }

        Button { id: useButton; text: "Use"; Layout.preferredWidth: 180 }
    }
}
