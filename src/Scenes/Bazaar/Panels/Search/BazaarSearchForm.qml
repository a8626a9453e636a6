import QtQuick
import QtQuick.Layouts
import Kit
import Game

// A question, the control that answers it, and the button that searches.
BazaarPanel {
    property alias question: questionText.text
    property alias control: column.data
    readonly property alias searchButton: searchButton

    veiled: false

    Item { Layout.fillHeight: true }

    Panel {
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 2 * Theme.margin

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            Heading { id: questionText; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        }
    }

    Button { id: searchButton; Layout.fillWidth: true; text: "Search"; icon: "Icons/Search"; primary: true }
}
