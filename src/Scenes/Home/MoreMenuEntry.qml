import QtQuick
import QtQuick.Layouts
import Kit

// A raised tile of the home screen's "More" menu.
TileButton {
    Layout.fillWidth: true
    Layout.preferredHeight: 230
    flat: false
}
