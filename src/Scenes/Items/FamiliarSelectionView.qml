import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    objectName: "targetPicker"
    title: "On whom?"
    tall: true
    z: 11

    Carries { type: "FamiliarSelectionView" }

    ScrollView {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyText: "Nobody needs this now."

        Column { id: contentParent; spacing: Theme.smallGap }
    }

    Button { id: cancelButton; text: "Cancel"; Layout.fillWidth: true }

    Component { id: itemPrefab; FamiliarSelectionRow { width: list.width } }
}
