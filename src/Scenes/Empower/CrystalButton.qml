import QtQuick
import QtQuick.Layouts
import Kit

// Its `text` is the stat that the crystal raises.
Surface {
    id: button

    Layout.fillWidth: true
    Layout.fillHeight: true

    Carries { type: "CrystalButton" }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Picture { Layout.preferredWidth: 104; Layout.preferredHeight: 104; source: "Rituals/Crystal" + button.text }
        Heading { Layout.preferredWidth: 120; text: button.text; Accessible.ignored: true }

        GridLayout {
            columns: 2

            Caption { Layout.fillWidth: true; text: button.selected ? "Adding" : "Applied" }
            Label { id: appliedText; color: button.selected ? Theme.health : Theme.text; font.bold: true }
            Bar { id: appliedBar; Layout.columnSpan: 2; Layout.fillWidth: true }
        }

        Column {
            Layout.preferredWidth: 150

            Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "Left" }
            Label { id: countText; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.bold: true }
        }

        Picture { Layout.preferredWidth: 64; Layout.preferredHeight: 64; source: "Kit/Plus" }
    }
}
