import QtQuick
import QtQuick.Layouts
import Kit

// Keeps its room while empty, so that the buttons below do not move under the thumb.
Paragraph {
    Layout.fillWidth: true
    Layout.minimumHeight: 48
    horizontalAlignment: Text.AlignHCenter
    maximumLineCount: 3
    color: Theme.dangerText
}
