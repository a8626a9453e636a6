import QtQuick
import Kit
import Game

Item {
    anchors.fill: parent

    SwipeCarousel { id: carousel; width: parent.width; height: 400 }
}
