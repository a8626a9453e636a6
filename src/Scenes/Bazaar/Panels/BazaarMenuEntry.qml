import QtQuick
import QtQuick.Layouts
import Kit

// A wide button with an icon and a line that says where it leads.
Surface {
    id: entry

    property alias icon: picture.source
    property alias hint: hintText.text

    Layout.fillWidth: true
    implicitHeight: 200
    flat: true

    RowLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.margin

        Picture { id: picture; Layout.preferredWidth: 128; Layout.preferredHeight: 128 }

        ColumnLayout {
            spacing: 0

            Heading { Layout.fillWidth: true; text: entry.text; Accessible.ignored: true }
            Caption { id: hintText; Layout.fillWidth: true; color: entry.primary ? Theme.text : Theme.muted }
        }

        Picture { source: "Kit/Next"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
    }
}
