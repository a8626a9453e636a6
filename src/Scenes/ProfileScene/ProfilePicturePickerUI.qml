import QtQuick
import Kit
import Game

SelectionPicker {
    picker: "ProfilePicturePickerUI"
    objectName: "picturePicker"
    title: "Choose a Picture"
    searchable: false
    emptyText: "Collect a familiar, and you may wear its face."
    columns: 4
    rowHeight: Math.round(cellWidth * 4 / 3) + Theme.portraitCaptionHeight
    rowTemplate: CharacterPickerItem { kind: "ProfilePictureItem" }
}
