import QtQuick
import QtQuick.Layouts
import Kit
import Game

SelectionPicker {
    picker: "CharacterPickerUI"
    title: "Choose a Familiar"
    searchable: false
    emptyText: "Everyone already stands in this brigade."
    columns: 4
    rowHeight: Math.round(cellWidth * 4 / 3) + Theme.portraitCaptionHeight
    rowTemplate: CharacterPickerItem {}
    otherButton: Button { id: removeButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Remove"; textColor: Theme.dangerText }
}
