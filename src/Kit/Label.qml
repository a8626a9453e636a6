import QtQuick
import Kit

// One line, elided when it has a width. Always plain text, so nothing from outside can bring markup in.
Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.textFont
    font.pixelSize: Theme.textSize
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
