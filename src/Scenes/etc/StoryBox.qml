import QtQuick
import Kit

// The keeper of the wagon tells a scene's story, a line a tap. Declare it as `introText` on the scene's root.
Scrim {
    id: box

    property list<string> lines

    objectName: "storyBox"
    z: 40
    visible: false
    color: Theme.veil

    Carries {
        id: introText
        type: "IntroText"
        property list<string> lines: box.lines
    }

    Carries { type: "IntroTapHandler" }

    Panel {
        id: panel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: scrollRect.y + scrollRect.height + 96
        highlighted: true

        Picture {
            id: narrator
            x: Theme.margin
            y: -80
            width: 200
            height: width
            source: "Story/Keeper"
        }

        Heading {
            anchors { left: narrator.right; leftMargin: Theme.gap }
            y: Theme.margin
            text: "Old Oswin"
        }

        ScrollView {
            id: scrollRect
            x: Theme.margin
            y: 140
            width: parent.width - 2 * x
            height: Math.min(contentHeight, 640)

            Column {
                id: contentRect
                spacing: Theme.gap
            }

            // The view keeps the presses on it to itself.
            TapArea {
                width: scrollRect.width
                height: contentRect.height
                reportsTo: box
                audible: false
                Accessible.ignored: true
            }
        }

        Caption {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.gap }
            color: Theme.gold
            text: "Tap to continue"
        }
    }

    Component {
        id: textBoxPrefab

        Paragraph {
            objectName: "storyLine"
            width: scrollRect.width - Theme.gap
            color: Positioner.isLastItem ? Theme.text : Theme.muted
            // A line fades as it scrolls away under the heading.
            opacity: Math.min(1, Math.max(0, (y + height - scrollRect.contentY) / height))
        }
    }
}
