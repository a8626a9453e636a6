import QtQuick
import Kit

// A scrolling grid, or with one column a list, that holds cells only for what is in sight. Bind its id as a
// Ref<RecycledGrid>; it places and sizes the cells itself.
ScrollView {
    id: grid

    property Component cellPrefab
    property int columns: 1
    property real spacing: Theme.smallGap
    property real cellHeight: Math.round(cellWidth * 4 / 3)
    readonly property real cellWidth: Math.max(1, Math.floor((width - (columns - 1) * spacing) / columns))

    property int count: 0
    readonly property real pitch: cellHeight + spacing
    readonly property int firstRow: Math.max(0, Math.floor(contentY / pitch))
    readonly property int endRow: width > 0 && height > 0 ? Math.ceil((contentY + height) / pitch) : 0

    contentHeight: cellParent.height

    Carries { type: "RecycledGrid" }

    Item {
        id: cellParent
        width: grid.width
        height: Math.max(0, Math.ceil(grid.count / grid.columns) * grid.pitch - grid.spacing)
    }
}
