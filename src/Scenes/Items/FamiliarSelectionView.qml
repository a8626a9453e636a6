import QtQuick
import Kit
import Game

SelectionPicker {
    picker: "FamiliarSelectionView"
    objectName: "targetPicker"
    title: "On whom?"
    searchable: false
    emptyText: "Nobody needs this now."
    rowHeight: 216
    rowTemplate: FamiliarSelectionRow {}
    z: 11
}
