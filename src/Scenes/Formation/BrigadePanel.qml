import QtQuick
import Kit
import Game

// A brigade whose tiles open the character card and the swap panel; see BrigadeController.
Item {
    // The scene's DeployView.
    property Item deployView

    implicitWidth: brigadeView.implicitWidth
    implicitHeight: brigadeView.implicitHeight

    Carries { type: "BrigadeController" }

    BrigadeView {
        id: brigadeView
        anchors.fill: parent
    }
}
