import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: "Shell"
    backdrop: "Backdrops/BloodCoins"
    story: ["One", "Two", "Three"]

    Carries { type: "ShellProbe" }

    RichLabel { id: article; y: 600; width: 1000 }

    Bar { id: slider; y: 1500; to: 30 }
    Label { id: textComponent; y: 1540; Carries { type: "SliderText"; property string shows: "Energy" } }

    Panel {
        id: menuPanel
        x: 440
        y: 1700
        width: 200
        height: 100

        Carries { type: "SlideMenu"; property real closedY: -790; property real openX: 300; property real openY: -790 }
        Carries { type: "UIFade" }
    }

    PagedView {
        id: pager
        y: 400
        width: 868

        Component { id: entryPrefab; HorizontalScrollViewSelectionPrefab { width: 400 } }
    }
}
