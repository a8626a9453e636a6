import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    title: "Choose a Familiar"
    tall: true
    visible: false

    Carries { type: "CharacterPickerUI" }

    ScrollView {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyText: "Everyone already stands in this brigade."

        Grid {
            id: contentParent
            width: list.width
            columns: 4
            columnSpacing: Theme.gap
        }
    }

    RowLayout {
        spacing: Theme.gap

        Button { id: cancelButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Cancel" }
        Button { id: removeButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Remove"; textColor: Theme.dangerText }
    }

    Component { id: itemPrefab; CharacterPickerItem { width: (list.width - 3 * Theme.gap - Theme.smallGap) / 4 } }
}
