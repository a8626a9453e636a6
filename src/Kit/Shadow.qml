import QtQuick
import Kit

// A soft shadow or halo; declare it before what casts it, over the same rectangle.
Item {
    id: shadow

    property color shadowColor: Theme.well
    // Of every hover animation, in seconds.
    property real shadowTransition: 0
    property real shadowCornerRadius: 10
    property real shadowScale: 1.1
    property real shadowOffsetX: 0
    property real shadowOffsetY: 0
    property real outerOpacity: 0
    property real innerOpacity: 1
    readonly property int shadowCornerSubdivisions: 3

    // Taken while the pointer is over the shadow itself.
    property color shadowHoverColor: shadowColor

    // The values below are taken while the pointer is over this element, or presses it.
    property Item targetButton: null
    property real shadowHoverScale: shadowScale
    property real shadowHoverCornerRadius: shadowCornerRadius
    property real shadowHoverOffsetX: shadowOffsetX
    property real shadowHoverOffsetY: shadowOffsetY
    property real shadowHoverOuterOpacity: outerOpacity
    property real shadowHoverInnerOpacity: innerOpacity

    HoverHandler { id: ownHover; enabled: !Qt.colorEqual(shadow.shadowHoverColor, shadow.shadowColor) }
    HoverHandler { id: targetHover; parent: shadow.targetButton ?? shadow; enabled: shadow.targetButton !== null }

    ShadowMesh {
        id: mesh

        readonly property int duration: Math.trunc(shadow.shadowTransition * 1000)
        property real lift: targetHover.hovered || shadow.targetButton?.pressed ? 1 : 0

        function mix(resting, hovering) {
            return resting + (hovering - resting) * lift
        }

        anchors.fill: parent
        color: ownHover.hovered ? shadow.shadowHoverColor : shadow.shadowColor
        cornerRadius: mix(shadow.shadowCornerRadius, shadow.shadowHoverCornerRadius)
        rimScale: mix(shadow.shadowScale, shadow.shadowHoverScale)
        offset: Qt.point(mix(shadow.shadowOffsetX, shadow.shadowHoverOffsetX), mix(shadow.shadowOffsetY, shadow.shadowHoverOffsetY))
        outerOpacity: mix(shadow.outerOpacity, shadow.shadowHoverOuterOpacity)
        innerOpacity: mix(shadow.innerOpacity, shadow.shadowHoverInnerOpacity)

        Behavior on lift { NumberAnimation { duration: mesh.duration } }
        Behavior on color { ColorAnimation { duration: mesh.duration } }
    }
}
