import QtQuick
import Kit

// What a figure on the character card gains, or in red what it loses.
Label {
    color: text.startsWith("-") ? Theme.dangerText : Theme.health
    font { bold: true; pixelSize: Theme.smallSize }
}
