import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    objectName: "minimap"
    title: "Map"
    tall: true
    closable: true
    visible: false

    Carries {
        id: colors
        type: "MinimapManager"
        property real nodeSpacing: 150
        property color currentColor: Theme.skill
        property color enemyColor: Theme.danger
        property color rewardColor: Theme.gold
        property color bossColor: Theme.boss
        property color lastColor: Theme.health
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.corner
        color: Theme.well
        border { width: Theme.edge; color: Theme.line }

        Picture { anchors.fill: parent; source: "World/Map"; fillMode: Picture.Cover; radius: Theme.corner; opacity: 0.22 }

        ScrollView {
            id: scrollRect
            anchors { fill: parent; margins: Theme.edge }
            flickableDirection: Flickable.AutoFlickIfNeeded
            contentWidth: sheet.width

            Item {
                id: sheet
                width: Math.max(scrollRect.width, minimapRoot.width)
                height: Math.max(scrollRect.height, minimapRoot.height)

                Item { id: minimapRoot; anchors.centerIn: parent }
            }
        }
    }

    RowLayout {
        MinimapKey { text: "You"; color: colors.currentColor }
        MinimapKey { text: "Enemy"; color: colors.enemyColor }
        MinimapKey { text: "Reward"; color: colors.rewardColor }
        MinimapKey { text: "Boss"; color: colors.bossColor }
        MinimapKey { text: "End"; color: colors.lastColor }
    }

    Component { id: nodeIconPrefab; MinimapDot { objectName: "minimapNode" } }
    Component { id: minimapEdgePrefab; Rectangle { z: -1; height: 6; antialiasing: true; color: Theme.muted } }

    Component {
        id: playerIconPrefab

        Picture { objectName: "playerIcon"; width: 104; height: width; source: "Campaign/Ring"; color: Theme.heading }
    }
}
