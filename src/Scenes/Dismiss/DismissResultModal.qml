import QtQuick
import QtQuick.Layouts
import Kit
import Game

RitualResultModal {
    title: "Farewell"
    emblem: Picture { anchors.fill: parent; source: "Rituals/Purse" }

    Carries { type: "DismissResultModal" }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 84; height: width; source: "Icons/Gold" }
        Heading { id: goldText; text: "0"; font.pixelSize: Theme.displaySize }
    }

    Paragraph { id: messageText; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; maximumLineCount: 10 }
}
