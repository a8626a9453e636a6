import QtQuick
import QtQuick.Layouts
import Kit
import Game

RitualResultModal {
    title: "The Bond Is Formed"
    rayColor: Theme.skill
    emblem: Picture { anchors.fill: parent; source: "Rituals/Bond" }

    Carries { type: "EnhanceResultModal" }

    Column { id: contentParent; Layout.fillWidth: true; spacing: Theme.smallGap }

    Component { id: skillUIPrefab; SkillXPUI { width: contentParent.width } }
}
