import QtQuick
import Kit
import Game

GoodsIcon {
    id: icon

    Carries { type: "OfferTerm" }

    // How many of an item, so that a row tells what the player lacks.
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        z: 1
        width: amountText.implicitWidth + Theme.smallGap
        height: 40
        radius: Theme.smallGap
        color: Theme.scrim
        visible: amountText.text !== ""

        Label {
            id: amountText
            objectName: "termAmount"
            anchors.centerIn: parent
            color: Theme.heading
            font { bold: true; pixelSize: Theme.smallSize }
        }
    }
}
