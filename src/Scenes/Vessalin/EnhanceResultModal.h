#pragma once

#include "DataManager/Models/PlayerCharacter.h"
#include "Scenes/Helpers/RitualResultModal.h"

namespace Vessalin
{
/// Shows how each skill that the spawn already had has grown.
class EnhanceResultModal : public RitualResultModal, public Single<EnhanceResultModal>
{
public:
    Task<> Show(const std::vector<PlayerSkill>& newSkills, const std::vector<PlayerSkill>& oldSkills);

private:
    Task<> AnimateRows(std::vector<PlayerSkill> newSkills, std::vector<PlayerSkill> oldSkills);

    Element contentParent = Bind("contentParent");
    Template skillUIPrefab = Bind("skillUIPrefab");
    float globalDelay = Setting("globalDelay", 1.0F);
};
} // namespace Vessalin
