import QtQuick
import Kit

// A number, a word, a fallen character's last words, or a single sign.
Item {
    id: floating

    property string text
    property color color
    // The width of the tile that it rises from: its words stay inside that column.
    property real column: 560
    // Fades a word; a bubble stays opaque, so that no card shows through it.
    property real fade: 1
    // Even pure blue and dark red must be read against the night.
    readonly property color lit: Qt.hsla(Math.max(0, color.hslHue), color.hslSaturation, Math.max(0.76, color.hslLightness), 1)
    readonly property string sign: ({ "●": "Battle/Mote/Bubble", "❄": "Battle/Mote/Flake", "★": "Battle/Mote/Star" })[text] ?? ""
    readonly property bool isNumber: /^[-+]?\d+$/.test(text)
    readonly property bool isSpeech: text !== text.toUpperCase()
    readonly property real padding: isSpeech ? Theme.smallGap : 0

    z: 1
    visible: text !== ""
    opacity: isSpeech ? 1 : fade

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
        width: words.width + 2 * floating.padding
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
                fontSizeMode: words.fontSizeMode
                minimumPixelSize: words.minimumPixelSize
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
            width: Math.min(Math.ceil(measure.advanceWidth) + 4, floating.column - 2 * floating.padding)
            horizontalAlignment: Text.AlignHCenter
            // Several words wrap, and a word too long for the column shrinks to it rather than break.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: floating.isSpeech ? Theme.smallSize - 6 : Theme.smallSize
            maximumLineCount: 4
            font.family: floating.isSpeech ? Theme.textFont : Theme.headingFont
            font.pixelSize: floating.isSpeech ? Theme.smallSize : floating.isNumber ? Theme.displaySize : Theme.headingSize
            font.bold: !floating.isSpeech
            font.italic: floating.isSpeech
            color: floating.lit
            text: floating.text
        }
    }
}
