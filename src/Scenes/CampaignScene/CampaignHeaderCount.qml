import QtQuick
import QtQuick.Layouts
import Kit

// The number in a cell of the campaign's header.
Label {
    Layout.fillWidth: true
    color: Theme.heading
    font.bold: true
}
