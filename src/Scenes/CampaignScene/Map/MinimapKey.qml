import QtQuick
import QtQuick.Layouts
import Kit
import Game

// A line of the minimap's legend: a node's colour and what it stands for.
Row {
    property alias color: dot.color
    property alias text: caption.text

    Layout.fillWidth: true
    spacing: Theme.smallGap

    MinimapDot { id: dot; width: 40 }
    Caption { id: caption; height: dot.height }
}
