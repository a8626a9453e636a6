import QtQuick
import QtQuick.Layouts
import Kit
import Game

Surface {
    id: button
    objectName: "targetRow"
    flat: true

    Carries { type: "FamiliarSelectionItem" }

    RowLayout {
        anchors { fill: parent; margins: Theme.smallGap; rightMargin: Theme.gap }
        spacing: Theme.gap

        CharacterPortrait { id: portrait; showsLevel: false; Layout.preferredWidth: 144; Layout.preferredHeight: 192 }

        GridLayout {
            columns: 2
            rowSpacing: Theme.smallGap

            Heading { text: button.text; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize }
            Label { id: levelText; color: Theme.gold; Layout.alignment: Qt.AlignRight }
            Bar { id: healthSlider; fillColor: Theme.health; Layout.columnSpan: 2; Layout.fillWidth: true }
            Caption { id: healthText; Layout.columnSpan: 2 }
        }
    }
}
