import QtQuick
import QtQuick.Layouts
import Kit

// A line of the settings' facts about this client, shortened in its middle when too long.
Caption {
    Layout.fillWidth: true
    color: Theme.text
    elide: Text.ElideMiddle
}
