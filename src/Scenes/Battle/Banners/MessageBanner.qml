import QtQuick
import Kit

// Bind its id as a Ref<MessageBannerManager>.
Item {
    id: messageBanner

    // The two outcomes have their word in the artwork.
    readonly property string outcome: ({ "Battle/Banner/Victory": "Victory", "Battle/Banner/Defeat": "Defeat" })[messageImage.source] ?? ""

    height: 320

    Carries { type: "MessageBannerManager" }

    Picture {
        id: messageImage
        anchors.fill: parent
        fillMode: Picture.Cover
    }

    Repeater {
        model: [0, messageBanner.height]

        Rectangle {
            y: modelData - height / 2
            width: messageBanner.width
            height: 3 * Theme.edge
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.panelEdge }
                GradientStop { position: 0.4; color: Theme.heading }
                GradientStop { position: 1; color: Theme.panelEdge }
            }
        }
    }

    Picture {
        id: characterImage
        x: 64
        anchors.verticalCenter: parent.verticalCenter
        width: 282
        height: 376
        fillMode: Picture.Cover
        radius: Theme.corner

        Picture { anchors.fill: parent; source: "Battle/Banner/Frame"; fillMode: Picture.Stretch }
    }

    Heading {
        id: messageText
        anchors { fill: parent; leftMargin: 370; rightMargin: Theme.margin }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: (Theme.displaySize + Theme.logoSize) / 2
        minimumPixelSize: Theme.headingSize
    }

    Heading {
        objectName: "outcomeText"
        anchors { fill: parent; leftMargin: 370; rightMargin: Theme.margin }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.logoSize
        text: messageBanner.outcome
    }
}
