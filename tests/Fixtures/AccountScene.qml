import QtQuick
import Game

Item {
    anchors.fill: parent

    AccountPanel { visible: true }
    RegisterUpgradePanel {}
}
