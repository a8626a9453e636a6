#include "Scenes/ProfileScene/ProfilePicturePickerUI.h"

#include "DataManager/CollectionManager.h"
#include "DataManager/StaticDataManager.h"
#include "Scenes/FormationScene/CharacterPickerItem.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(ProfilePicturePickerUI);

void ProfilePicturePickerUI::OnCreated()
{
    Self().Hide();
    cancelButton.OnClick(this, [this] { SelectPicture(nullptr); });
}

Task<Ptr<const CharacterData>> ProfilePicturePickerUI::PickPicture()
{
    pickerTask = TaskSource<Ptr<const CharacterData>>(this);
    BuildList();
    Self().Show();
    return pickerTask.GetTask();
}

void ProfilePicturePickerUI::BuildList()
{
    contentParent.DestroyChildren();
    list.ScrollToStart();
    for (const auto& [id, entry] : CollectionManager::Instance()->GetAllCharacters())
        if (const auto data = StaticDataManager::Instance()->Characters().Get(entry.characterDataId))
            Instantiate<CharacterPickerItem>(itemPrefab, contentParent)
                ->Setup(data, [this](const Ptr<const CharacterData>& chosen) { SelectPicture(chosen); });
}

void ProfilePicturePickerUI::SelectPicture(const Ptr<const CharacterData>& data)
{
    Self().Hide();
    pickerTask.Complete(data);
}
} // namespace Vessalin
