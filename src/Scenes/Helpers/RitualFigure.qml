import QtQuick
import QtQuick.Layouts
import Kit

// A named number in the strip below a ritual's stage.
RowLayout {
    property alias name: nameText.text
    property alias icon: picture.source
    readonly property alias value: valueText

    spacing: Theme.smallGap

    Picture { id: picture; Layout.preferredWidth: 48; Layout.preferredHeight: 48; visible: !empty }
    Caption { id: nameText; visible: text !== "" }
    Label { id: valueText; color: Theme.heading; font.bold: true }
}
