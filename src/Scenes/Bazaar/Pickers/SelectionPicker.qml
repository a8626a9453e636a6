import QtQuick
import QtQuick.Layouts
import Kit
import Game

// The looks of a SelectionPickerBase.
Modal {
    id: modal

    // The scene object that it carries.
    property string picker
    property alias rowTemplate: grid.cellPrefab
    property alias columns: grid.columns
    property alias rowHeight: grid.cellHeight
    property alias emptyText: grid.emptyText
    readonly property alias search: searchInput.value

    objectName: "picker"
    tall: true
    visible: false

    Carries { type: modal.picker }

    TextField { id: searchInput; Layout.fillWidth: true; placeholder: "Search by name"; maximumLength: 60 }
    RecycledGrid { id: grid; Layout.fillWidth: true; Layout.fillHeight: true }
    Button { id: cancelButton; Layout.fillWidth: true; text: "Cancel" }
}
