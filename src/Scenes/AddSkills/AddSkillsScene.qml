import QtQuick
import Kit
import Game

RitualScreen {
    title: "Add Skill"
    backdrop: "Backdrops/AddSkills"
    icon: "Icons/Skill"
    story: [
        "Even a hero can learn a new trick, traveller, from the fiftieth level on.",
        "The teacher must be at level 99 and know one skill only. It is the last lesson it gives."
    ]
    sceneControllerType: "AddSkillsSceneController"
    selectionControllerType: "AddSkillsSelectionController"
    emptyText: "You have no level 99 familiar with a single skill that can be passed on."

    stage: [
        RitualPortrait { id: spawnImage; x: 45; y: Theme.smallGap; sigil: "Rituals/Spawn" },
        RitualPortrait { id: seedImage; x: parent.width - width - spawnImage.x; y: spawnImage.y },

        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: newSkill.top; bottomMargin: Theme.smallGap }
            width: 160
            height: 120
            source: "Rituals/Transfer"
        },

        SkillObjectPrefab {
            id: newSkill
            anchors { horizontalCenter: parent.horizontalCenter; top: spawnImage.verticalCenter }
            width: 390
            highlighted: true
        },

        ScrollView {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.touch
            horizontal: true

            Row { id: skillParent; spacing: Theme.smallGap }
        }
    ]

    Component { id: skillPrefab; SkillObjectPrefab { objectName: "heroSkill" } }
}
