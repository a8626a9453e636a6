import QtQuick
import QtQuick.Layouts
import Kit
import Game

// A character, or a type of character, in a picker of two columns.
Surface {
    id: row

    // The scene object that it carries.
    property string kind

    objectName: "pickerRow"
    flat: true

    Carries { type: row.kind }

    RowLayout {
        anchors { fill: parent; margins: Theme.smallGap }
        spacing: Theme.smallGap

        CharacterPortrait { id: portrait; Layout.preferredWidth: 144; Layout.preferredHeight: 192 }

        ColumnLayout {
            Layout.leftMargin: Theme.smallGap / 2

            Paragraph { Layout.fillWidth: true; text: row.text; color: Theme.heading; maximumLineCount: 3 }

            RowLayout {
                visible: levelText.text !== ""

                Label { id: levelText; Layout.fillWidth: true; color: Theme.gold }
                Picture { id: lockImage; source: "Icons/Locked"; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
            }
        }
    }
}
