import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    objectName: "itemView"
    title: "Items Received"
    z: 20

    Carries { type: "ItemView" }

    Item {
        Layout.fillWidth: true
        implicitHeight: 420

        Picture { anchors.centerIn: parent; width: 470; height: width; source: "Items/Radiance"; color: Theme.gold }
        ItemIcon { id: icon; anchors.centerIn: parent; implicitWidth: 280 }
    }

    Heading { id: nameText; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }

    Paragraph {
        id: descriptionLabel
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 4
        color: Theme.muted
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Label { id: oldCountLabel; color: Theme.muted; font.pixelSize: Theme.headingSize }
        Picture { source: "Kit/Next"; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
        Label { id: newCountLabel; color: Theme.health; font { bold: true; pixelSize: Theme.titleSize } }
    }

    Button { id: okButton; text: "OK"; primary: true; Layout.fillWidth: true }
}
