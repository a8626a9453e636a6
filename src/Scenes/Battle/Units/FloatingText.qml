import QtQuick
import Kit

// A number, a word, a fallen character's last words, or a single sign.
Item {
    id: floating

    property string text
    property color color
    // Even pure blue and dark red must be read against the night.
    readonly property color lit: Qt.hsla(Math.max(0, color.hslHue), color.hslSaturation, Math.max(0.76, color.hslLightness), 1)
    readonly property string sign: ({ "●": "Battle/Mote/Bubble", "❄": "Battle/Mote/Flake", "★": "Battle/Mote/Star" })[text] ?? ""
    readonly property bool isNumber: /^[-+]?\d+$/.test(text)
    readonly property bool isSpeech: text !== text.toUpperCase()

    z: 1
    visible: text !== ""

    Picture {
        anchors.centerIn: parent
        width: 60
        height: width
        source: floating.sign
        color: floating.lit
    }

    Item {
        // Stays on the screen over the outermost tiles.
        readonly property real room: (floating.parent?.width ?? 0) - Theme.smallGap - floating.x - width

        x: Math.max(Theme.smallGap - floating.x, Math.min(-width / 2, room))
        y: -height / 2
        width: words.width + (floating.isSpeech ? 2 * Theme.gap : 0)
        height: words.height + (floating.isSpeech ? Theme.gap : 0)
        visible: floating.sign === ""

        Panel { anchors.fill: parent; visible: floating.isSpeech }

        Picture {
            anchors { fill: parent; margins: -50; leftMargin: -110; rightMargin: -110 }
            source: "Kit/Glow"
            fillMode: Picture.Stretch
            color: Theme.well
            visible: !floating.isSpeech
        }

        Repeater {
            model: floating.isSpeech ? [] : [[-3, -3], [3, -3], [-4, 2], [4, 2], [0, 6]]

            Label {
                x: modelData[0]
                y: modelData[1]
                width: words.width
                horizontalAlignment: words.horizontalAlignment
                wrapMode: words.wrapMode
                maximumLineCount: words.maximumLineCount
                font: words.font
                color: Theme.well
                text: words.text
                Accessible.ignored: true
            }
        }

        TextMetrics { id: measure; font: words.font; text: floating.text }

        Label {
            id: words
            objectName: "floatingText"
            anchors.centerIn: parent
            width: Math.min(Math.ceil(measure.advanceWidth) + 4, 560)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            font.family: floating.isSpeech ? Theme.textFont : Theme.headingFont
            font.pixelSize: floating.isSpeech ? Theme.smallSize : floating.isNumber ? Theme.displaySize : Theme.headingSize
            font.bold: !floating.isSpeech
            font.italic: floating.isSpeech
            color: floating.lit
            text: floating.text
        }
    }
}
