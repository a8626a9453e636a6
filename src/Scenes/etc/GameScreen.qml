import QtQuick
import Kit
import Game

// The frame of a game scene: title, backdrop, music, the way home, and the story with its help button. Anchor the
// content to `body`.
ScreenFrame {
    id: screen

    // Told on the first visit, if the scene's controller derives from IntroAbstract.
    property alias story: introText.lines
    // The name of a MusicId; without one the music plays on.
    property string music
    // Off where the controller gives `backButton` an action of its own.
    property bool goesHome: true
    readonly property alias introText: introText
    readonly property alias helpButton: helpButton

    backButton.text: goesHome ? "Home" : "Back"
    backButton.icon: goesHome ? "Icons/Home" : "Kit/Back"

    Carries {
        type: "MenuButtons"
        property Item menuButton: screen.backButton
        property string action: screen.goesHome ? "GoToHome" : ""
    }

    Carries {
        type: "SceneMusic"
        property string music: screen.music
    }

    HelpButton {
        id: helpButton
        anchors.fill: screen.corner
        z: 2
        visible: introText.lines.length > 0
    }

    StoryBox { id: introText }
}
