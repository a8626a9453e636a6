import QtQuick
import QtQuick.Layouts
import Kit
import Game

// One opponent in the tournament's carousel.
Panel {
    // Names the card by its player.
    readonly property string text: usernameText.text

    objectName: "opponentCard"

    Carries { type: "TBrigadePrefab" }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.smallGap

        Heading { id: usernameText; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
        Caption { id: levelText; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        BrigadePreview {
            id: brigadeView
            Layout.fillWidth: true
            Layout.fillHeight: true
            slotPrefab: PreviewSlotTile { width: 136 }
        }
    }
}
