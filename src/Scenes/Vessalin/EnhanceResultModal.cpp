/*
 * Builds one experience row per skill that is in both lists, then fills all the rows together
 * after a short delay. The task from `Show` covers the whole animation, but closing the modal is
 * left to the caller.
 */
#include "Scenes/Vessalin/EnhanceResultModal.h"

#include "DataManager/StaticDataManager.h"
#include "Scenes/Vessalin/SkillXPUI.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(EnhanceResultModal);

Task<> EnhanceResultModal::Show(const std::vector<PlayerSkill>& newSkills, const std::vector<PlayerSkill>& oldSkills)
{
    return Open([&] { return AnimateRows(newSkills, oldSkills); });
}

// Takes the lists by value, so that the coroutine owns them across its waits.
Task<> EnhanceResultModal::AnimateRows(std::vector<PlayerSkill> newSkills, std::vector<PlayerSkill> oldSkills)
{
    contentParent.DestroyChildren();
    if (newSkills.empty())
        co_return;

    std::vector<std::shared_ptr<SkillXPUI>> rows;
    for (const auto& skill : newSkills)
    {
        // A skill without an old state has nothing to grow from and gets no row.
        const auto old = std::ranges::find(oldSkills, skill.skillData_id, &PlayerSkill::skillData_id);
        if (old == oldSkills.end())
            continue;
        if (const auto data = StaticDataManager::Instance()->Skills().Get(skill.skillData_id))
            rows.emplace_back(Instantiate<SkillXPUI>(skillUIPrefab, contentParent))
                ->SetupBase(data->skill_name, *old, skill);
        else
            Log::Error("EnhanceResultModal: skillData_id {} not found in Skills", skill.skillData_id);
    }

    co_await Delay(globalDelay);
    std::vector<Task<>> fills;
    fills.reserve(rows.size());
    // Collected before the wait, so the rows fill side by side and the slowest one sets the
    // duration.
    for (const auto& row : rows)
        fills.push_back(row->StartAnimation());
    co_await WhenAll(std::move(fills));
    co_await NextFrame();
}
} // namespace Vessalin
