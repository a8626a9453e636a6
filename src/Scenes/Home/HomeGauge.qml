import QtQuick
import QtQuick.Layouts
import Kit

// An icon of the home screen's standing, and beside it the lines that it is given, one under another.
RowLayout {
    property alias icon: picture.source
    default property alias lines: column.data

    Layout.preferredWidth: 1
    Layout.fillWidth: true
    spacing: Theme.smallGap

    children: [
        Picture { id: picture; Layout.preferredWidth: 76; Layout.preferredHeight: 76 },
        ColumnLayout { id: column; spacing: Theme.smallGap / 2 }
    ]
}
