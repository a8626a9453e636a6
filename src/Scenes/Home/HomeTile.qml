import QtQuick
import QtQuick.Layouts
import Kit

// One of the home screen's three large tiles under the main action.
TileButton {
    Layout.fillWidth: true
    Layout.preferredHeight: 270
    textSize: Theme.buttonSize
}
