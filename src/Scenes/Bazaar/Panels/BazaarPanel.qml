import QtQuick
import QtQuick.Layouts
import Kit

// One of the bazaar's pages. Its children are laid out in a column.
ColumnLayout {
    // Shown in the scene's title bar.
    property string title
    // Dims the backdrop behind it.
    property bool veiled: true

    anchors.fill: parent
    spacing: Theme.gap
    visible: false
}
