/*
 * Writes a type's texts directly, while the portrait loads without being awaited and each skill
 * name is looked up to make one entry. Either button leads to Close, which hides the details
 * before it ends the wait.
 */
#include "Scenes/Collection/CharacterDataPrefab.h"

#include "DataManager/StaticDataManager.h"
#include "Scenes/Collection/CollectionSkillPrefab.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CharacterDataPrefab);

void CharacterDataPrefab::Setup(const Ptr<const CharacterData>& data)
{
    nameText.SetText(data->name);
    mountedText.SetText(data->mounted ? "Mounted" : "");
    portrait->Show(data);
    growthText.SetText(data->growth_type);
    worthText.SetNumber(data->worth);
    autoAttackDescriptionText.SetText(CharacterData::AutoAttackToDescription(data->autoattack));
    ShowSkills(*data);
    cancelButton.OnClick(this, &CharacterDataPrefab::Close);
    okButton.OnClick(this, &CharacterDataPrefab::Close);
}

void CharacterDataPrefab::Close()
{
    Self().Hide();
    tcs.Complete();
}

void CharacterDataPrefab::ShowSkills(const CharacterData& data) const
{
    for (const auto& asset : data.skill_assets)
    {
        // The type lists its skills by name. One that is not found is logged and left out, and the
        // rest still appear.
        if (const auto skill = StaticDataManager::Instance()->GetSkill(asset.skill_name))
            Instantiate<CollectionSkillPrefab>(skillPrefab, skillPanelController->contentPanel)->Setup(*skill);
        else
            Log::Error("CharacterDataPrefab: skill '{}' not found in Skills", asset.skill_name);
    }
    skillPanelController->SetupScrollView();
}
} // namespace Vessalin
