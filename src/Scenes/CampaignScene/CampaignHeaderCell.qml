import QtQuick
import QtQuick.Layouts
import Kit

// A third of the campaign's header: an icon, and beside it what the cell is given.
RowLayout {
    property alias icon: picture.source

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: Theme.smallGap

    Picture { id: picture; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
}
