import QtQuick
import Kit

// The head crop of a portrait. Bind its id as a Ref<ZoomedHeadUI>.
Picture {
    implicitWidth: 132
    implicitHeight: 168
    radius: Theme.smallGap

    Carries { type: "ZoomedHeadUI" }
}
