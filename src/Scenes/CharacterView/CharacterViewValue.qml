import QtQuick
import QtQuick.Layouts
import Kit

// A figure on the character card, shrunk to fit its line.
Label {
    Layout.fillWidth: true
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallSize
}
