import QtQuick
import Kit

Item {
    anchors.fill: parent

    Carries { type: "Probe" }

    Label { id: label; text: "untouched" }
    Item { id: shelf; y: 200; width: 400; height: 200 }

    Component {
        id: tilePrefab

        TapArea {
            objectName: "tile"
            width: 200
            height: 100
            holdSeconds: 1
            dragAxes: Qt.Horizontal | Qt.Vertical

            Carries { type: "ProbeTile" }
        }
    }

    Modal {
        id: popup
        visible: false

        Carries { type: "ProbePopup" }
    }
}
