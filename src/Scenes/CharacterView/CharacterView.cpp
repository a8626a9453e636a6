/*
 * Fills a character card and reports when it closes. Setup writes texts and pictures from the
 * stored character and its type, waits for the portrait and any blood-linked progression, and
 * shows the card only at the end. SetupAdditive runs Setup first and then redraws the stats
 * against the older character. ShowCharacterCard creates a card, waits for Close to complete tcs,
 * and destroys the card.
 */
#include "Scenes/CharacterView/CharacterView.h"

#include "DataManager/BloodLinkedProgressionController.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/CharacterView/Experience.h"
#include "Scenes/CharacterView/SkillPrefab.h"
#include "Scenes/CharacterView/SpriteLookups.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/etc/HorizontalScrollViewController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CharacterView);

void CharacterView::OnCreated()
{
    lockCharacterButton.OnClick(this, &CharacterView::ToggleLock);
}

Task<> CharacterView::Setup(PlayerCharacter playerCharacter, Callback onCancel, Callback onOK)
{
    const LoadingScope loading;
    // Stored first, because the Show methods below read this member and not the parameter.
    character = std::move(playerCharacter);
    const auto data = StaticDataManager::Instance()->TypeOf(character);
    if (!data)
    {
        // Close also completes tcs, so ShowCharacterCard does not wait for a card that never
        // appears, and its result stays false.
        Close();
        co_return;
    }

    // A type that is flagged as blood-linked but has an empty path counts as not linked, and no
    // progression is requested for it.
    isBloodLinked = data->is_blood_linked && !data->blood_linked_path.empty();
    ShowType(*data);
    ShowExperience(character, xpSlider, xpleftText);
    co_await portrait->Show(data);
    IsInCampaignImage.SetActive(UserDataManager::Instance()->IsCharacterInCampaign(character.id));
    ShowLock();
    // Comparing the character with itself gives a gain of 0 in each row, which hides the plus
    // texts.
    ShowStats(character.Stats());
    ShowSkills();

    cancelButton.SetActive(onCancel != nullptr);
    if (onCancel)
        cancelButton.OnClick(this, std::move(onCancel));
    OKButton.OnClick(this, onOK ? std::move(onOK) : [this] { Close(); });
    if (isBloodLinked)
        progression = co_await BloodLinkedProgressionController::Instance()->SelectAsync(character.id);
    Self().Show();
}

Task<> CharacterView::SetupAdditive(PlayerCharacter oldPlayerCharacter, PlayerCharacter newPlayerCharacter,
                                    Callback onCancel, Callback onOK)
{
    co_await Setup(std::move(newPlayerCharacter), std::move(onCancel), std::move(onOK));
    // The member already holds the new character, so only the older stats are passed. With HP 120
    // before and 150 now, the row shows 150 and +30.
    ShowStats(oldPlayerCharacter.Stats());
}

void CharacterView::Close()
{
    Self().Hide();
    tcs.Complete();
}

void CharacterView::ShowType(const CharacterData& data)
{
    characterNameText.SetText(data.name);
    levelText.SetText(fmt::format("{}/{}", character.level, CharacterData::GetMaxLevelForRarity(data.rarity)));
    mountedText.SetText(data.mounted ? "Mounted" : "");
    raceImage.SetSprite(RaceImages::Instance()->GetRaceSprite(data.race));
    raceText.SetText(RaceName(data.race));
    genderImage.SetSprite(GenderImages::Instance()->GetGenderSprite(data.gender));
    growthText.SetText(data.growth_type);
    worthText.SetNumber(data.worth);
    autoAttackDescriptionText.SetText(CharacterData::AutoAttackToDescription(data.autoattack));
}

void CharacterView::StatRow::Show(int value, int before) const
{
    // Widened before subtracting, since the difference of two ints can overflow an int. A fall
    // from 50 to 45 gives -5, and the format writes the sign for gains and losses alike.
    const long long gain = static_cast<long long>(value) - before;
    valueText.SetNumber(value);
    plusText.SetText(fmt::format("{:+}", gain));
    plusText.SetActive(gain != 0);
}

void CharacterView::ShowStats(const CurrentStats& before)
{
    const auto& stats = character.Stats();
    hp.Show(stats.HP, before.HP);
    atk.Show(stats.ATK, before.ATK);
    def.Show(stats.DEF, before.DEF);
    wis.Show(stats.WIS, before.WIS);
    agi.Show(stats.AGI, before.AGI);
    currentHPText.SetText(fmt::format("{}/{}", stats.currentHP, stats.HP));
    hpSlider.SetFill(stats.currentHP, stats.HP);
}

void CharacterView::ShowSkills()
{
    const auto& skillsPanel = skillPanelController->contentPanel;
    skillsPanel.DestroyChildren();
    for (const auto& skill : character.playerSkills)
        Instantiate<SkillPrefab>(skillUIPrefab, skillsPanel)->Setup(skill);
    skillPanelController->SetupScrollView();
}

void CharacterView::ShowLock()
{
    lockCharacterButton.SetSelected(UserDataManager::Instance()->IsCharacterLocked(character.id));
}

void CharacterView::ToggleLock()
{
    const auto store = UserDataManager::Instance();
    store->SetCharacterLocked(character.id, !store->IsCharacterLocked(character.id));
    // Reads the lock back from the store, so the button shows what was kept there and not what was
    // asked for.
    ShowLock();
}

Task<bool> ShowCharacterCard(PlayerCharacter character, CardOptions options)
{
    if (CallerIsRemoved())
        co_return false;
    const auto card = Instantiate<CharacterView>(Template::Named("CharacterView"), Scenes::Root());
    const Finally destroy([&card] { card->Destroy(); });

    bool accepted = false;
    const CharacterView::Callback cancel = [&card] { card->Close(); };
    // Sets accepted before closing, because Close ends the wait below and the result is returned
    // after it. The cancel callback leaves it false.
    const auto accept = [&card, &accepted] {
        accepted = true;
        card->Close();
    };
    // Without an earlier state the character is compared with itself, so no gains appear. A null
    // cancel callback makes Setup hide the cancel button.
    co_await card->SetupAdditive(options.before.value_or(character), character, options.cancellable ? cancel : nullptr,
                                 accept);
    co_await card->WaitForClose();
    co_return accepted;
}
} // namespace Vessalin
