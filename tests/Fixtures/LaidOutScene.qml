import QtQuick
import QtQuick.Layouts
import Kit

Item {
    anchors.fill: parent

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top }

        RowLayout {
            TileButton { Layout.fillWidth: true; icon: "Icons/Pact"; text: "One" }
            TileButton { Layout.fillWidth: true; icon: "Icons/Wagon"; text: "Two" }
        }

        Picture { Layout.preferredWidth: 120; Layout.preferredHeight: 120; source: "Home/Crest" }
    }
}
