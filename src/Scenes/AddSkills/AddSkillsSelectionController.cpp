/*
 * Lets the player pick a familiar whose skill the hero is to learn and, if wanted, one of the
 * hero's skills to forget. `Initialize` looks up the stored hero, sets it as the spawn and makes a
 * tile for each of its skills. `SelectSeed` and `AddSkill` then change the selection state, and
 * `ShowSelection` draws the portraits, the text and the tiles from it.
 */
#include "DataManager/SecureStorage.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/AddSkills/AddSkillsSelectionState.h"
#include "Scenes/AddSkills/SkillObjectPrefab.h"
#include "Scenes/Helpers/BaseSelectionController.h"
#include "Scenes/Helpers/SpawnView.h"

namespace Vessalin
{
class AddSkillsSelectionController : public SelectionController<AddSkillsSelectionState>,
                                     public ISkillChoosableController
{
    static constexpr int SeedLevel = 99;

    static Ptr<const SkillData> DataOf(const PlayerSkill& skill)
    {
        return StaticDataManager::Instance()->Skills().Get(skill.skillData_id);
    }

    void Initialize() override
    {
        // This tile shows the skill to be gained; only the hero's own skills can be picked to be
        // forgotten.
        newSkill->SetInteractable(false);
        SelectHeroAsSpawn();
    }

    void SelectHeroAsSpawn()
    {
        const auto heroId = SecureStorage::LoadHeroID();
        const auto hero = UserDataManager::Instance()->GetCharacter(heroId);
        if (!hero)
            Log::Error("AddSkillsSelectionController: hero ID '{}' not found in UserDataManager", heroId);
        else if (const auto data = StaticDataManager::Instance()->TypeOf(*hero))
            SelectSpawn({hero, data});
    }

    void SelectSpawn(const Candidate& hero) override
    {
        State().SetSpawn(hero);
        ShowCandidate(*spawnImage, hero);
        for (const auto& skill : hero.character->playerSkills)
        {
            // A skill without static data is logged and gets no tile; the others still get theirs.
            if (const auto data = DataOf(skill))
                skillObjects.emplace_back(Instantiate<SkillObjectPrefab>(skillPrefab, skillParent))
                    ->Bind(skill, *data, *this);
            else
                Log::Error("AddSkillsSelectionController: skillData_id {} not found in Skills", skill.skillData_id);
        }
    }

    // Offers familiars of exactly level 99 with a single skill that may be sacrificed; heroes,
    // blood-linked and mounted ones are left out. The size is tested before `front`, which needs
    // an element. `ShowSelection` counts on that one skill as well when it takes the seed's first.
    bool Offers(const Candidate& candidate) const override
    {
        const auto& [character, type] = candidate;
        if (character->level != SeedLevel || type->rarity == Rarity::Hero || type->is_blood_linked || type->mounted ||
            character->playerSkills.size() != 1)
            return false;
        const auto skill = DataOf(character->playerSkills.front());
        return skill && skill->sacrificable;
    }

    bool IsInteractable(const Candidate& candidate) const override { return !IsProtected(candidate); }
    void OnTileTapped(const Candidate& candidate) override { SelectSeed(candidate); }

    void SelectSeed(const Candidate& candidate) override
    {
        if (!RefusesBloodLinked(candidate, "be sacrificed for a skill transfer"))
            State().ToggleOnlySeed(candidate);
    }

    void AddSkill(const PlayerSkill& skill) override
    {
        auto& forgotten = State().forgottenSkillId;
        // Choosing the same skill twice clears the choice, and another skill replaces it, so at
        // most one is forgotten. From none, choosing 7 gives 7; then 9 gives 9, and 9 again gives
        // none.
        forgotten = forgotten == skill.id ? std::nullopt : std::optional(skill.id);
        RefreshSelectorUI();
    }

    void ShowSelection() override
    {
        const auto seed = State().Seed();
        descriptionText.SetText(seed ? "If you have 3 skills, you can select one to forget."
                                     : "Select familiar with the skill you want to add.");
        ShowCandidate(*seedImage, seed);
        // The seed is tested first, as without one there is no character to read a skill from.
        // With no seed, or no static data for its skill, the tile is cleared, so it does not go on
        // showing an earlier seed's skill.
        if (const auto data = seed ? DataOf(seed.character->playerSkills.at(0)) : nullptr)
            newSkill->Bind(seed.character->playerSkills.at(0), *data, *this);
        else
            newSkill->Clear();
        // An empty `forgottenSkillId` equals no id, so with no choice made every tile is
        // deselected.
        for (const auto& tile : skillObjects)
            tile->SetSelected(tile->GetSkill().id == State().forgottenSkillId);
    }

    Ref<CharacterPortrait> spawnImage = Bind("spawnImage");
    Ref<CharacterPortrait> seedImage = Bind("seedImage");
    Template skillPrefab = Bind("skillPrefab");
    Element skillParent = Bind("skillParent");
    Ref<SkillObjectPrefab> newSkill = Bind("newSkill");
    Label descriptionText = Bind("descriptionText");
    std::vector<std::shared_ptr<SkillObjectPrefab>> skillObjects;
};

REGISTER_SCENE_OBJECT(AddSkillsSelectionController);
} // namespace Vessalin
