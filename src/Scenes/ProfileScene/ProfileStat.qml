import QtQuick
import QtQuick.Layouts
import Kit

// A figure of the profile's character under its name, one of a row that shares the width.
Column {
    property alias name: nameText.text
    property alias text: valueText.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Caption { id: nameText; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Label { id: valueText; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.bold: true }
}
