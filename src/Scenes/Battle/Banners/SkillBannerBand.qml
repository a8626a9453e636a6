import QtQuick

// A band of the skill's ribbon, as wide as the ribbon, that fades out at both ends.
Rectangle {
    id: band

    property color tone

    width: parent.width
    height: 3
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.alpha(band.tone, 0) }
        GradientStop { position: 0.22; color: band.tone }
        GradientStop { position: 0.78; color: band.tone }
        GradientStop { position: 1; color: Qt.alpha(band.tone, 0) }
    }
}
