import QtQuick
import QtQuick.Layouts
import Kit
import Game

// A sum of gold in a ritual's confirmation, shown only while its value has a text.
StatLine {
    readonly property alias value: figure

    nameWidth: 300
    visible: figure.text !== ""
    Layout.leftMargin: 3 * Theme.margin
    Layout.rightMargin: 3 * Theme.margin

    Label { id: figure; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; font.bold: true }
    Picture { Layout.preferredWidth: 52; Layout.preferredHeight: 52; source: "Icons/Gold" }
}
