import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: "Pacts"
    backdrop: "Backdrops/Pacts"
    story: [
        "Here names are called into the dark, traveller, and something always answers.",
        "Each pact draws from its own kind and takes its own seal. The wanderers ask nothing of you once a day."
    ]

    Carries { type: "PactSceneController" }

    ScrollView {
        id: list
        anchors.fill: screen.body
        emptyText: "No pact can be sealed just now."

        Column { id: bannerParent; spacing: Theme.gap }
    }

    PactPanel { id: pactViewController }
    SummonReveal { id: reveal }

    Component { id: bannerPrefab; PactBanner { width: list.width } }
}
