pragma Singleton
import QtQuick

// Every colour, font and measure of the game. No screen picks its own.
QtObject {
    readonly property color ground: "#100b16"
    readonly property color panelTop: "#2a2033"
    readonly property color panelBottom: "#181220"
    readonly property color panelEdge: "#6b5636"
    readonly property color raisedTop: "#41324f"
    readonly property color raisedBottom: "#261c31"
    readonly property color well: "#0a070e"
    readonly property color line: "#3d3346"
    readonly property color scrim: "#cc07050a"
    readonly property color blackout: "#d9000000"
    readonly property color veil: "#b3100b16"
    readonly property color shade: "#55000000"
    // Under figures on a bright fill, so that they keep a contrast of 4.5:1.
    readonly property color dimmer: "#8c000000"

    readonly property color gold: "#d9b36a"
    readonly property color heading: "#f3dfae"
    readonly property color text: "#ece4d8"
    readonly property color muted: "#b3a7b8"

    readonly property color actionTop: "#b3303a"
    readonly property color actionBottom: "#6a1420"
    readonly property color selectedTop: "#6b5128"
    readonly property color selectedBottom: "#3a2a18"

    readonly property color health: "#5fbf6b"
    readonly property color energy: health
    readonly property color morale: "#e08a3c"
    readonly property color skill: "#4f9be8"
    readonly property color danger: "#e0504a"
    readonly property color boss: "#b77ae8"
    readonly property color dangerText: "#ff8a80"

    // From the commonest to the hero.
    readonly property list<color> rarity: ["#c9ced6", "#8fe39a", "#8cc4ff", "#d2a0ff", "#ffd27a", "#ff9088", "#7fe8e0"]

    readonly property string headingFont: "Cinzel"
    readonly property string textFont: "Inter"
    readonly property int smallSize: 30
    readonly property int textSize: 36
    readonly property int buttonSize: 42
    readonly property int headingSize: 48
    readonly property int titleSize: 60
    readonly property int displaySize: 76
    readonly property int logoSize: 150

    readonly property int margin: 32
    readonly property int gap: 24
    readonly property int smallGap: 12
    readonly property int corner: 20
    readonly property int edge: 2
    readonly property int touch: 132
    readonly property int titleBarHeight: 180
    // Below a portrait in a grid: two lines of its name.
    readonly property int portraitCaptionHeight: 96
    readonly property real disabledOpacity: 0.45
}
