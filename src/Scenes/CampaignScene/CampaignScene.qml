import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: "Campaign"
    backdrop: "Backdrops/Campaign"
    veiled: false
    story: ["The road forks and joins as it pleases, traveller. Tap a shining waypoint, or Go, and each step costs you one energy.",
            "Wounds last until the journey's end. Your salves are under Menu, and so is the way out."]

    Carries { id: rewardService; type: "CampaignRewardService" }
    Carries { type: "CampaignController" }
    Carries { type: "ItemUsageManager" }

    CampaignMap {
        id: map
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: camp.top }
        background: screen.background
    }

    // When the road could not be fetched. The footer stays off until it has been.
    Panel {
        id: loadFailure
        anchors.centerIn: map
        width: map.width - 4 * Theme.margin
        height: failureColumn.implicitHeight + 2 * Theme.margin
        visible: false

        Column {
            id: failureColumn
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.gap

            Paragraph {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "The road could not be loaded. Check your connection, then try again."
            }

            Button {
                id: retryButton
                width: parent.width
                text: "Try again"
                icon: "Icons/Refresh"
                primary: true
            }
        }
    }

    CampaignHeader {
        id: header
        y: Theme.titleBarHeight
        width: parent.width
    }

    Rectangle {
        id: camp
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: brigadePanel.top; topMargin: -Theme.gap }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelBottom }
            GradientStop { position: 1; color: Theme.ground }
        }

        Rectangle { width: parent.width; height: Theme.edge; color: Theme.panelEdge }
    }

    BrigadePanel {
        id: brigadePanel
        anchors { left: footer.left; right: footer.right; bottom: footer.top; bottomMargin: Theme.gap }
        deployView: swapPanel
    }

    CampaignFooter {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
    }

    // The menu, the items, the minimap, the tournament and the withdrawal are made when first opened, on top.
    DeployView { id: swapPanel }
}
