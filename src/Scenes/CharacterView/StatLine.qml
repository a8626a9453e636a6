import QtQuick
import QtQuick.Layouts
import Kit

// A ruled line that names the values declared inside it.
Item {
    property alias name: nameText.text
    property real nameWidth: 124
    default property alias values: row.data

    implicitHeight: 72
    Layout.fillWidth: true
    Layout.fillHeight: true

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.smallGap

        Caption { id: nameText; Layout.preferredWidth: parent.parent.nameWidth }
    }

    Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
}
