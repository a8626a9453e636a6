import QtQuick
import Game

GameScreen {
    ItemsPanel {}
}
