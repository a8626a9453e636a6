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
    readonly property alias cellWidth: grid.cellWidth
    property alias emptyText: grid.emptyText
    // Without it the list shows all its entries.
    property bool searchable: true
    // A button beside Cancel, bound by its id.
    property Item otherButton
    // Set by the code: the search text is too short to search by.
    property bool wantsMoreLetters: false

    objectName: "picker"
    tall: true
    visible: false

    Carries { type: modal.picker }

    TextField { id: searchInput; visible: modal.searchable; Layout.fillWidth: true; placeholder: "Search by name"; maximumLength: 60 }
    RecycledGrid { id: grid; Layout.fillWidth: true; Layout.fillHeight: true }

    RowLayout {
        id: buttonRow
        Layout.fillWidth: true
        spacing: Theme.gap

        Button { id: cancelButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Cancel" }
    }

    Component.onCompleted: if (otherButton) otherButton.parent = buttonRow
}
