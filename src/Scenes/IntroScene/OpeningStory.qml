import QtQuick
import Kit

TapArea {
    id: story

    // The line on screen; each has a backdrop of its own.
    property int page: 0

    anchors.fill: parent
    audible: false

    Carries {
        id: storyText
        type: "StoryText"
        property list<string> lines: [
            "For a thousand years the Vessalin burned in its tower, and every creature that swore by its flame kept the peace.",
            "Then, in one night, the flame went out. The oaths broke like ice, and the sworn beasts ran wild through east and west.",
            "But an ember was carried from the ruin, hidden in an old man's wagon. Whoever bears it may bind the creatures anew.",
            "The wagon has stopped at your fire, traveller. The old man holds out his hand, and asks your name."
        ]
    }

    Carries { type: "TapHandler" }

    Backdrop { source: `Backdrops/Opening${story.page + 1}` }

    Button {
        id: skipButton
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        flat: true
        text: "Skip"
    }

    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 3 * Theme.margin }
        height: 420
        highlighted: true

        Paragraph {
            id: textLabel
            anchors { fill: parent; margins: 2 * Theme.gap }
            font.pixelSize: Theme.buttonSize
            lineHeight: 1.25
        }

        Caption {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.gap }
            color: Theme.gold
            text: "Tap to continue"
        }
    }
}
