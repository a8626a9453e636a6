import QtQuick
import Kit

// A line in the display face; with a width, it shrinks somewhat before it is elided.
Label {
    color: Theme.heading
    font.family: Theme.headingFont
    font.bold: true
    font.pixelSize: Theme.headingSize
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.max(Theme.smallSize, font.pixelSize * 0.7)
}
