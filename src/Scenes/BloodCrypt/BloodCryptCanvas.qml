import QtQuick
import QtQuick.Layouts
import Kit
import Game

ColumnLayout {
    spacing: Theme.gap

    Carries { type: "BloodCryptSceneController" }

    Panel {
        Layout.fillWidth: true
        implicitHeight: 112

        RowLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            BloodBalance { id: bloodRelicText; icon: "Blood/Relic"; text: "—" }
            BloodBalance { id: goldText; icon: "Icons/Gold"; text: "—" }
        }
    }

    ScrollView {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyText: "The crypt is silent."

        Column {
            spacing: Theme.gap

            Heading { text: "Familiars"; visible: entryParent.height > 0 }
            Column { id: entryParent; spacing: Theme.smallGap }
            Heading { text: "Soul Fragments"; visible: fragmentParent.height > 0 }
            Column { id: fragmentParent; spacing: Theme.smallGap }
        }
    }

    Component { id: entryPrefab; BloodCryptFamiliarRow { width: list.width } }
    Component { id: fragmentPrefab; BloodCryptFragmentRow { width: list.width } }
}
