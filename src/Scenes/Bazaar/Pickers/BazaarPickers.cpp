/*
 * Supplies the rows and the lists of three pickers: for character types, for items and for the
 * player's own characters. LoadEntries gives the choice to start from and Filter narrows it by the
 * search text, while each row fills itself from one entry. The two character pickers share
 * CanChangeHands as their rule for what may be traded. Static data supplies the types, and the
 * user's store supplies amounts, locks and owned characters.
 */
#include "Scenes/Bazaar/Pickers/BazaarPickers.h"

#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Engine/Strings.h"
#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/Items/ItemIcon.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
constexpr std::size_t FewestSearchLetters = 2;
// Limits how many rows a short search text can produce.
constexpr std::size_t MostTypesShown = 50;
} // namespace

class CharacterDataPickerItem : public CharacterDataPickerUI::Row
{
    void Show(const Ptr<const CharacterData>& data) override
    {
        button.SetText(data->name);
        portrait->Show(data);
    }

    Ref<CharacterPortrait> portrait = Bind("portrait");
};

class ItemPickerItem : public ItemPickerUI::Row
{
    void Show(const Ptr<const ItemData>& item) override
    {
        const auto stack = UserDataManager::Instance()->GetItemByDataId(item->id);
        button.SetText(item->item_name);
        // The picker also lists items that the player does not own; these show 0.
        amountText.SetNumber(stack ? stack->count : 0);
        icon->Show(item);
    }

    Ref<ItemIcon> icon = Bind("icon");
    Label amountText = Bind("amountText");
};

class PlayerCharacterPickerItem : public PlayerCharacterPickerUI::Row
{
    void Show(const Ptr<const PlayerCharacter>& character) override
    {
        const auto data = StaticDataManager::Instance()->TypeOf(*character);
        // A character whose type is unknown gets a row without name or level that cannot be
        // picked.
        button.SetInteractable(data != nullptr);
        button.SetText(data ? data->name : "");
        portrait->Show(data);
        levelText.SetText(data ? fmt::format("LV {}", character->level) : "");
        // LoadEntries leaves locked characters out, but a list made with OwnedOf can contain them.
        lockImage.SetActive(UserDataManager::Instance()->IsCharacterLocked(character->id));
    }

    Ref<CharacterPortrait> portrait = Bind("portrait");
    Label levelText = Bind("levelText");
    Element lockImage = Bind("lockImage");
};

REGISTER_SCENE_OBJECT(CharacterDataPickerUI);
REGISTER_SCENE_OBJECT(CharacterDataPickerItem);
REGISTER_SCENE_OBJECT(ItemPickerUI);
REGISTER_SCENE_OBJECT(ItemPickerItem);
REGISTER_SCENE_OBJECT(PlayerCharacterPickerUI);
REGISTER_SCENE_OBJECT(PlayerCharacterPickerItem);

bool CanChangeHands(const CharacterData& type)
{
    return type.tradable && !type.is_blood_linked;
}

auto CharacterDataPickerUI::Filter(Entries entries, const std::string& search) const -> Entries
{
    // A blank search hands back the given entries untouched; one that is too short gives an empty
    // list.
    if (Strings::IsBlank(search))
        return entries;
    if (Strings::CountCharacters(search) < FewestSearchLetters)
        return {};

    // From here on the given entries are ignored: the search runs over all character types in the
    // static data.
    auto types = StaticDataManager::Instance()->Characters().Values();
    std::erase_if(types, [&search](const auto& type) {
        return !CanChangeHands(*type) || !Strings::ContainsIgnoreCase(type->name, search);
    });
    // Sorting comes before the cut, so the types kept are the first ones by name and not an
    // arbitrary 50.
    std::ranges::sort(types, {}, &CharacterData::name);
    // The minimum makes this only ever shrink the list: 120 matches become 50, while 30 stay 30.
    types.resize(std::min(types.size(), MostTypesShown));
    return types;
}

// Uses the same two conditions under which Filter returns early, so the two must change together.
bool CharacterDataPickerUI::WantsMoreLetters(const std::string& search) const
{
    return Strings::IsBlank(search) || Strings::CountCharacters(search) < FewestSearchLetters;
}

auto ItemPickerUI::LoadEntries() const -> Entries
{
    auto items = StaticDataManager::Instance()->Items().Values();
    std::erase_if(items, [](const auto& item) { return !item->tradable; });
    return items;
}

auto ItemPickerUI::Filter(Entries entries, const std::string& search) const -> Entries
{
    if (!Strings::IsBlank(search))
        std::erase_if(entries,
                      [&search](const auto& item) { return !Strings::ContainsIgnoreCase(item->item_name, search); });
    return entries;
}

auto PlayerCharacterPickerUI::OwnedOf(const std::function<bool(const CharacterData&)>& suits) -> Entries
{
    Entries owned;
    // Characters without a known type are skipped before suits is called, so the predicate can
    // rely on having a type.
    for (const auto& [id, character] : UserDataManager::Instance()->Characters())
        if (const auto type = StaticDataManager::Instance()->TypeOf(*character); type && suits(*type))
            owned.push_back(character);
    return owned;
}

auto PlayerCharacterPickerUI::LoadEntries() const -> Entries
{
    // Starts from owned characters that may change hands, then drops those that are locked or in a
    // campaign.
    auto characters = OwnedOf(CanChangeHands);
    std::erase_if(characters, [store = UserDataManager::Instance()](const auto& character) {
        return store->IsCharacterLocked(character->id) || store->IsCharacterInCampaign(character->id);
    });
    return characters;
}

auto PlayerCharacterPickerUI::Filter(Entries entries, const std::string& search) const -> Entries
{
    if (!Strings::IsBlank(search))
        std::erase_if(entries, [&search](const auto& character) {
            const auto type = StaticDataManager::Instance()->TypeOf(*character);
            // The entries may come from elsewhere than OwnedOf, so the type is checked again; a
            // character without one matches no search text.
            return !type || !Strings::ContainsIgnoreCase(type->name, search);
        });
    return entries;
}
} // namespace Vessalin
