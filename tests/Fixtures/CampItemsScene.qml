import QtQuick
import Kit
import Game

GameScreen {
    Carries { type: "ItemUsageManager" }

    ItemsPanel {}
}
