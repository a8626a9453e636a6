import QtQuick
import QtQuick.Layouts
import Kit

ScreenFrame {
    id: frame
    title: "Controls"
    backdrop: "Backdrops/Boot"

    ColumnLayout {
        anchors.fill: frame.body
        spacing: Theme.gap

        Label { id: label; text: "<b>plain</b>" }
        Toggle { id: toggle; text: "Music"; Layout.fillWidth: true }
        Slider { id: slider; to: 10; wholeNumbers: true; Layout.fillWidth: true }
        Dropdown { id: dropdown; options: ["Level", "Rarity"]; Layout.fillWidth: true }
        TextField { id: field; placeholder: "Name"; Layout.fillWidth: true }
        TextField { id: secret; placeholder: "Password"; password: true; Layout.fillWidth: true }

        ScrollView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                spacing: Theme.smallGap

                Repeater {
                    model: 12
                    Button { objectName: "row"; width: list.width; text: "Row " + (index + 1); selected: index === 1 }
                }
            }
        }

        RowLayout {
            spacing: Theme.gap

            TileButton { text: "Tile"; icon: "Kit/Herald"; Badge { text: "5" } }
            Button { id: disabledButton; text: "Off"; enabled: false }
            Button { id: mainButton; text: "Onward"; icon: "Kit/Check"; primary: true; Layout.fillWidth: true }
        }
    }
}
