import QtQuick
import QtQuick.Layouts
import Kit

// One of the home screen's bottom row of tiles, which share its width.
TileButton {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
}
