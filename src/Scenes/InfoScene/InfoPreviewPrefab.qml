import QtQuick
import QtQuick.Layouts
import Kit
import Game

Panel {
    objectName: "infoRow"
    height: 216

    Carries { type: "InfoPreviewPrefab" }

    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Picture { Layout.preferredWidth: Theme.touch; Layout.preferredHeight: Theme.touch; source: "Social/Herald" }

        ColumnLayout {
            spacing: Theme.smallGap / 2

            Heading {
                id: notificationTitle
                Layout.fillWidth: true
                font.pixelSize: Theme.buttonSize
                fontSizeMode: Text.FixedSize
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }

            Caption { id: dayText }
        }

        Button { id: moreButton; Layout.preferredWidth: 210; text: "Read" }
    }
}
