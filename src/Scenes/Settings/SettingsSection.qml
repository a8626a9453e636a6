import QtQuick
import QtQuick.Layouts
import Kit

// A titled panel of the settings, whose rows stack under the title.
Panel {
    property alias title: heading.text
    default property alias rows: column.data

    Layout.fillWidth: true
    implicitHeight: column.y + column.implicitHeight + Theme.smallGap

    children: [
        Heading { id: heading; x: Theme.margin; y: 18; font.pixelSize: Theme.buttonSize },
        ColumnLayout { id: column; x: Theme.margin; y: 68; width: parent.width - 2 * x; spacing: 0 }
    ]
}
