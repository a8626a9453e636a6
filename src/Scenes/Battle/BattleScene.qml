import QtQuick
import Kit
import Game

Item {
    id: scene

    // A taller screen moves the brigades apart.
    readonly property real noMansLand: 200 + (height - 1920) / 3

    anchors.fill: parent

    Carries {
        type: "BattleSceneController"
        property Item backButton: battleOverlay.backButton
    }

    Carries { id: replayManager; type: "BattleReplayManager" }

    Backdrop { id: backgroundImage }

    Item {
        id: middle
        y: scene.height / 2 - 70
        width: scene.width
    }

    Item {
        anchors.fill: parent

        BattleSide {
            id: enemyView
            y: middle.y - scene.noMansLand / 2 - height
            effectsLayer: effects
            glowColor: Theme.danger
            isMirrored: true
            allowInteraction: false
        }

        BattleSide {
            id: playerView
            y: middle.y + scene.noMansLand / 2
            effectsLayer: effects
            glowColor: Theme.skill
        }
    }

    Item { id: effects; anchors.fill: parent }

    // Above the effects, so that a lunge or a magic circle never hides the skill's name.
    SkillBanner {
        id: skillBanner
        y: middle.y - height / 2 + Theme.gap
        width: scene.width
    }

    MessageBanner {
        id: messageBannerManager
        y: middle.y - height / 2
        width: scene.width
    }

    ScreenFrame {
        id: battleOverlay
        title: "Battle"
        veiled: false

        HelpButton { id: helpButton; anchors.fill: battleOverlay.corner; z: 2 }

        Picture {
            x: (scene.width - width) / 2
            y: middle.y - height / 2
            width: 150
            height: width
            source: "Battle/Versus"
        }

        Caption {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: startButton.top; bottomMargin: Theme.gap }
            text: "Tap a fighter for its card. Hold one to deploy its reserve."
        }

        Button {
            id: startButton
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            height: 160
            primary: true
            enabled: false
            icon: "Icons/Battle"
            iconSize: 96
            textSize: Theme.titleSize
            text: "Start"
        }
    }

    Button {
        id: speedButton
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 250
        icon: selected ? "Battle/Fast" : "Battle/Normal"
        iconSize: 56
        visible: false

        Carries { type: "SpeedButton" }
    }

    DeployView { id: deployView }

    CaptiveView { id: captiveView }

    StoryBox {
        id: introText
        lines: [
            "Theirs above, yours below, traveller. Once you give the word, they fight it out without you.",
            "If one of yours looks peaky, hold its portrait and call up the reserve. I shall be under the wagon."
        ]
    }
}
