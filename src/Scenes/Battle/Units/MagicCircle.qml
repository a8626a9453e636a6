import QtQuick
import Kit

Item {
    objectName: "magicCircle"
    z: 0.5 // Over the neighbours, under the caster.
    width: 500
    height: width

    Picture { anchors.fill: parent; source: "Battle/Rays"; color: Theme.skill }
    Picture { anchors.fill: parent; source: "Battle/MagicCircle" }
}
