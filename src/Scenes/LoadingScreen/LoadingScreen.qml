import QtQuick
import Kit

Item {
    anchors.fill: parent
    z: 100

    Carries { type: "LoadingScreen" }

    Scrim {
        id: panel
        objectName: "loadingOverlay"
        color: Theme.blackout
        opacity: 0

        // It takes taps at once, but shows only after a moment and then darkens gradually: a quick reply neither
        // flashes the screen nor costs drawing the whole of it twice.
        SequentialAnimation on opacity {
            running: panel.visible
            NumberAnimation { from: 0; to: 0; duration: 150 }
            NumberAnimation { from: 0.05; to: 1; duration: 300; easing.type: Easing.InQuad }
        }

        // Nothing of it is made before it starts to show, which a quick reply never lets it do.
        Component {
            id: offerPrefab

            Item {
                anchors.fill: parent
                visible: panel.opacity > 0

                Carries { type: "LoadingOffer" }

                Picture {
                    anchors.centerIn: sigil
                    width: 520
                    height: width
                    source: "Kit/Glow"
                    color: Theme.actionBottom
                }

                Picture {
                    id: sigil
                    anchors { centerIn: parent; verticalCenterOffset: -120 }
                    width: 220
                    height: width
                    source: "Loading/Sigil"

                    NumberAnimation on rotation { running: panel.visible; from: 0; to: 360; duration: 2400; loops: Animation.Infinite }
                }

                Heading {
                    anchors { top: sigil.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
                    text: "Loading"
                }

                Button {
                    id: timeoutButton
                    anchors { centerIn: parent; verticalCenterOffset: 200 }
                    text: "Reload"
                    icon: "Icons/Refresh"
                    primary: true
                }

                Panel {
                    anchors { top: timeoutButton.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
                    width: parent.width - 4 * Theme.margin
                    height: hint.implicitHeight + 2 * Theme.gap
                    visible: timeoutButton.visible

                    Paragraph {
                        id: hint
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.muted
                        text: "This is taking longer than it should. Reload to fetch your data again."
                    }
                }
            }
        }
    }
}
