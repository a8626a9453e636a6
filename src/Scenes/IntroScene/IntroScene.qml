import QtQuick
import Kit
import Game

Item {
    anchors.fill: parent

    Carries { type: "IntroSceneController" }
    Carries { type: "SceneMusic"; property string music: "Trailer" }

    HeroMap { id: heroMap }
    OpeningStory { id: openingStory }
}
