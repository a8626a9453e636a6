import QtQuick
import QtQuick.Layouts
import Kit
import Game

Surface {
    id: row
    objectName: "pickerRow"
    flat: true

    Carries { type: "ItemPickerItem" }

    RowLayout {
        anchors { fill: parent; margins: Theme.smallGap; rightMargin: Theme.gap }
        spacing: Theme.gap

        ItemIcon { id: icon; implicitWidth: Theme.touch }
        Heading { Layout.fillWidth: true; text: row.text; font.pixelSize: Theme.buttonSize }

        ColumnLayout {
            Layout.fillWidth: false
            spacing: 0

            Caption { Layout.alignment: Qt.AlignRight; text: "Owned" }
            Label { id: amountText; Layout.alignment: Qt.AlignRight; color: Theme.gold }
        }
    }
}
