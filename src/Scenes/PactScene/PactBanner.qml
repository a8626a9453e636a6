import QtQuick
import Kit

Surface {
    id: button
    objectName: "pactBanner"
    height: 440
    flat: true

    Carries { type: "PactBannerPrefab" }

    Picture {
        id: bannerImage
        anchors { fill: parent; margins: Theme.edge }
        source: "Pacts/Unknown"
        fillMode: Picture.Cover
        radius: Theme.corner
    }

    Heading {
        x: Theme.margin + Theme.smallGap
        y: Theme.margin
        width: parent.width / 2
        height: 240
        text: button.text
        font.pixelSize: Theme.displaySize
        fontSizeMode: Text.Fit
        wrapMode: Text.WordWrap
    }

    Row {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin + Theme.smallGap }
        spacing: Theme.gap

        Panel {
            width: availableText.width + 2 * Theme.gap
            height: 76

            Label { id: availableText; anchors.centerIn: parent }
        }

        Panel {
            id: costRoot
            width: price.width + 2 * Theme.gap
            height: 76

            Row {
                id: price
                anchors.centerIn: parent
                spacing: Theme.smallGap

                Label { text: "Cost"; color: Theme.muted }
                Label { id: costText; color: Theme.gold; font.bold: true }
            }
        }
    }
}
