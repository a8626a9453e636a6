import QtQuick
import QtQuick.Layouts
import Kit

Rectangle {
    implicitHeight: Theme.edge
    color: Theme.line
    Layout.fillWidth: true
}
