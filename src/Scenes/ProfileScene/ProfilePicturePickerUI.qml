import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    objectName: "picturePicker"
    title: "Choose a Picture"
    tall: true
    visible: false

    Carries { type: "ProfilePicturePickerUI" }

    ScrollView {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyText: "Collect a familiar, and you may wear its face."

        Grid { id: contentParent; width: list.width; columns: 4; columnSpacing: Theme.gap }
    }

    Button { id: cancelButton; Layout.fillWidth: true; text: "Cancel" }

    Component { id: itemPrefab; CharacterPickerItem { width: (list.width - 3 * Theme.gap - Theme.smallGap) / 4 } }
}
