import QtQuick
import Kit

Item {
    anchors.fill: parent

    Picture { objectName: "plain"; x: 0; width: 200; height: 200; source: "Kit/Glow" }
    Picture { objectName: "tinted"; x: 400; width: 200; height: 200; source: "Kit/Glow"; color: "#ff0000" }
}
