import QtQuick

// A band of a path on the campaign's map, which fades out towards a node that is still hidden.
Rectangle {
    id: stroke

    property color tint
    property bool fading

    antialiasing: true
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0.3; color: stroke.tint }
        GradientStop { position: 0.85; color: stroke.fading ? Qt.alpha(stroke.tint, 0) : stroke.tint }
    }
}
