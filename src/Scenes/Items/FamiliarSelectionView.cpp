#include "Scenes/Items/FamiliarSelectionView.h"

#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/Items/ItemExtensions.h"

namespace Vessalin
{
/// One row of the picker.
class FamiliarSelectionItem : public SceneObject
{
public:
    void Setup(const PlayerCharacter& character, std::function<void()> onSelect)
    {
        const auto data = StaticDataManager::Instance()->TypeOf(character);
        if (!data)
            return;
        const auto& stats = character.Stats();
        portrait->Show(data);
        button.SetText(data->name);
        healthSlider.SetFill(stats.currentHP, stats.HP);
        healthText.SetText(fmt::format("{}/{}", stats.currentHP, stats.HP));
        levelText.SetText(fmt::format("LV {}", character.level));
        button.ReplaceOnClick(this, std::move(onSelect));
    }

private:
    Ref<CharacterPortrait> portrait = Bind("portrait");
    Slider healthSlider = Bind("healthSlider");
    Label healthText = Bind("healthText");
    Label levelText = Bind("levelText");
    Button button = Bind("button");
};

REGISTER_SCENE_OBJECT(FamiliarSelectionItem);
REGISTER_SCENE_OBJECT(FamiliarSelectionView);

void FamiliarSelectionView::OnCreated()
{
    cancelButton.OnClick(this, &FamiliarSelectionView::Cancel);
    Self().Hide();
}

Task<Ptr<PlayerCharacter>> FamiliarSelectionView::PickFamiliar(const ItemData& item)
{
    Cancel();
    pickerTask = TaskSource<Ptr<PlayerCharacter>>(this);
    contentParent.DestroyChildren();
    for (const auto& character : UserDataManager::Instance()->Characters().Values())
        if (ItemExtensions::CanAimAt(item, *character))
            Instantiate<FamiliarSelectionItem>(itemPrefab, contentParent)->Setup(*character, [this, character] {
                SelectFamiliar(character);
            });
    Self().Show();
    return pickerTask.GetTask();
}

void FamiliarSelectionView::SelectFamiliar(const Ptr<PlayerCharacter>& familiar)
{
    Self().Hide();
    pickerTask.Complete(familiar);
}
} // namespace Vessalin
