import QtQuick
import Kit

// A character's picture with its rarity frame, stars and level. It looks best at three to four.
Rectangle {
    id: portrait

    property bool showsLevel: true
    property bool pressed: false
    // For a template whose own code fills the parts.
    readonly property alias characterImage: characterImage
    readonly property alias rarityImage: rarityImage
    readonly property alias starsImage: starsImage
    readonly property alias levelText: portraitLevelText

    implicitWidth: 180
    implicitHeight: 240
    radius: width / 15
    color: Theme.well
    border { width: Theme.edge; color: Theme.line }

    Carries { type: "CharacterPortrait" }

    Picture {
        id: characterImage
        anchors { fill: parent; margins: Theme.edge }
        fillMode: Picture.Cover
        radius: portrait.radius
    }

    Picture {
        id: rarityImage
        anchors.fill: parent
        fillMode: Picture.Stretch
    }

    Picture {
        id: starsImage
        anchors { bottom: parent.bottom; bottomMargin: portrait.height * 0.05; horizontalCenter: parent.horizontalCenter }
        width: Math.min(portrait.width * 0.74, 260)
        height: width / 4
    }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        z: 1
        width: portraitLevelText.implicitWidth + Theme.gap
        height: 40
        radius: Theme.smallGap
        color: Theme.scrim
        visible: portrait.showsLevel && portraitLevelText.text !== ""

        Label {
            id: portraitLevelText
            anchors.centerIn: parent
            color: Theme.heading
            font { bold: true; pixelSize: Theme.smallSize }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: portrait.radius
        color: Theme.shade
        visible: portrait.pressed
    }
}
