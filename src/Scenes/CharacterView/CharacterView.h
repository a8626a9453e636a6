#pragma once

#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
struct BloodLinkedProgression;
class CharacterPortrait;
class HorizontalScrollViewController;

/// The card that shows one owned character in full. It is filled once; `ShowCharacterCard` does all the steps.
class CharacterView : public SceneObject
{
public:
    using Callback = std::function<void()>;

    /// Ends when the card is shown, or has closed itself because the character's type is unknown. Without
    /// `onCancel` there is no cancel button, and without `onOK` that button closes the card.
    Task<> Setup(PlayerCharacter playerCharacter, Callback onCancel = {}, Callback onOK = {});
    /// Also shows by how much each stat has changed.
    Task<> SetupAdditive(PlayerCharacter oldPlayerCharacter, PlayerCharacter newPlayerCharacter, Callback onCancel = {},
                         Callback onOK = {});
    Task<> WaitForClose() const { return tcs.GetTask(); }
    void Close();

    bool IsBloodLinked() const { return isBloodLinked; }
    /// With both trees; null unless the character is blood-linked and they could be loaded.
    const Ptr<const BloodLinkedProgression>& Progression() const { return progression; }

private:
    struct StatRow
    {
        void Show(int value, int before) const;

        Label valueText;
        Label plusText;
    };

    void OnCreated() override;
    void ShowType(const CharacterData& data);
    void ShowStats(const CurrentStats& before);
    void ShowSkills();
    void ShowLock();
    void ToggleLock();

    Label characterNameText = Bind("characterNameText");
    Label levelText = Bind("levelText");
    Label mountedText = Bind("mountedText");
    Slider xpSlider = Bind("xpSlider");
    Label xpleftText = Bind("xpleftText");
    Picture raceImage = Bind("raceImage");
    Label raceText = Bind("raceText");
    Picture genderImage = Bind("genderImage");
    Ref<CharacterPortrait> portrait = Bind("portrait");
    Element IsInCampaignImage = Bind("isInCampaignImage");
    StatRow hp{Bind("hpText"), Bind("hpPlusText")};
    StatRow atk{Bind("atkText"), Bind("atkPlusText")};
    StatRow def{Bind("defText"), Bind("defPlusText")};
    StatRow wis{Bind("wisText"), Bind("wisPlusText")};
    StatRow agi{Bind("agiText"), Bind("agiPlusText")};
    Label growthText = Bind("growthText");
    Label worthText = Bind("worthText");
    Label currentHPText = Bind("currentHPText");
    Slider hpSlider = Bind("hpSlider");
    Label autoAttackDescriptionText = Bind("autoAttackDescriptionText");
    Template skillUIPrefab = Bind("skillUIPrefab");
    Ref<HorizontalScrollViewController> skillPanelController = Bind("skillPanelController");
    Button cancelButton = Bind("cancelButton");
    Button OKButton = Bind("okButton");
    Button lockCharacterButton = Bind("lockCharacterButton");

    PlayerCharacter character;
    TaskSource<> tcs{this};
    bool isBloodLinked = false;
    Ptr<const BloodLinkedProgression> progression;
};

struct CardOptions
{
    /// The character as it was before an upgrade, to show the gains.
    std::optional<PlayerCharacter> before;
    /// Offers "Cancel" beside "OK", for a card that asks whether to take the character.
    bool cancellable = false;
};

/// Shows a card over the scene until the player closes it. True when that was done with "OK".
Task<bool> ShowCharacterCard(PlayerCharacter character, CardOptions options = {});
} // namespace Vessalin
