import QtQuick
import QtQuick.Layouts
import Kit
import Game

StatLine {
    objectName: "statRow"
    height: 84
    nameWidth: 200

    Carries { type: "StatUIPrefab"; property real animationDuration: 1.5; property real endDelay: 1.5 }

    Label { id: statText; Layout.fillWidth: true; font { bold: true; pixelSize: Theme.headingSize } }
    Label { id: statadditionText; color: Theme.health; font { bold: true; pixelSize: Theme.buttonSize } }
}
