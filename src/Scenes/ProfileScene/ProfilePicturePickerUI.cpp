/*
 * Fills the picture picker with the character types in the player's collection, each row drawing a
 * portrait and a name.
 */
#include "Scenes/ProfileScene/ProfilePicturePickerUI.h"

#include "DataManager/CollectionManager.h"
#include "DataManager/StaticDataManager.h"
#include "Scenes/CharacterView/CharacterPortrait.h"

namespace Vessalin
{
/// A collected type: its portrait and name.
class ProfilePictureItem : public ProfilePicturePickerUI::Row
{
    // Reads the entry without a null check, which holds because LoadEntries adds no null.
    void Show(const Entry& data) override
    {
        portrait->Show(data);
        button.SetText(data->name);
    }

    Ref<CharacterPortrait> portrait = Bind("portrait");
};

REGISTER_SCENE_OBJECT(ProfilePicturePickerUI);
REGISTER_SCENE_OBJECT(ProfilePictureItem);

// Collected ids that static data does not know are left out, so the list can be shorter than the
// collection.
auto ProfilePicturePickerUI::LoadEntries() const -> Entries
{
    Entries collected;
    for (const auto& [id, entry] : CollectionManager::Instance()->GetAllCharacters())
        if (const auto data = StaticDataManager::Instance()->Characters().Get(entry.characterDataId))
            collected.push_back(data);
    return collected;
}
} // namespace Vessalin
