// The panels that ask what to search for.

#include "Engine/Strings.h"
#include "Scenes/Bazaar/BazaarSceneController.h"
#include "Scenes/Bazaar/Panels/BazaarPanelBase.h"
#include "Scenes/Bazaar/Pickers/BazaarPickers.h"

#include <array>

namespace Vessalin
{
// Offers five ways to search. Three buttons open a picker and search as soon as something is
// picked; the other two lead to a page that asks for a rarity or a name.
class BazaarSearchMenuPanel : public BazaarPanelBase
{
    void OnCreated() override
    {
        familiarButton.OnClick(this, &SearchByCharacter);
        characterButton.OnClick(this, &SearchByTermCharacter);
        itemButton.OnClick(this, &SearchByTermItem);
        rarityButton.OnClick(this, [] { BazaarSceneController::Instance()->OpenSearchRarity(); });
        nameButton.OnClick(this, [] { BazaarSceneController::Instance()->OpenSearchName(); });
    }

    static Task<Ptr<const PlayerCharacter>> PickTradableCharacter()
    {
        // Only the type's tradable flag is asked for, so the choice also includes blood-linked,
        // locked and campaigning characters, which the picker's own LoadEntries leaves out.
        return PlayerCharacterPickerUI::Instance()->Pick(PlayerCharacterPickerUI::OwnedOf(&CharacterData::tradable));
    }

    static Task<> SearchByCharacter()
    {
        // The player picks one owned character, but the search goes by its type. Without a pick no
        // search starts.
        if (const auto character = co_await PickTradableCharacter())
            BazaarSceneController::Instance()->SearchByCharacter(character->character_data_id);
    }

    static Task<> SearchByTermCharacter()
    {
        if (const auto character = co_await PickTradableCharacter())
            BazaarSceneController::Instance()->SearchByTermCharacter(character->character_data_id);
    }

    static Task<> SearchByTermItem()
    {
        if (const auto item = co_await ItemPickerUI::Instance()->Pick())
            BazaarSceneController::Instance()->SearchByTermItem(item->id);
    }

    Button familiarButton = Bind("familiarButton");
    Button rarityButton = Bind("rarityButton");
    Button nameButton = Bind("nameButton");
    Button characterButton = Bind("characterButton");
    Button itemButton = Bind("itemButton");
};

// Searches by a typed name; the button and the field's "accepted" event both run the same Search.
class BazaarSearchNamePanel : public BazaarPanelBase
{
    void OnCreated() override
    {
        searchButton.OnClick(this, &BazaarSearchNamePanel::Search);
        inputField.On("accepted", this, &BazaarSearchNamePanel::Search);
    }

    void Search() const
    {
        // Spaces around the name are dropped, so " Ash " searches for "Ash". Input of nothing but
        // spaces starts no search.
        if (const auto name = Strings::Trim(inputField.Value()); !name.empty())
            BazaarSceneController::Instance()->SearchByName(name);
    }

    TextField inputField = Bind("inputField");
    Button searchButton = Bind("searchButton");
};

// The dropdown knows only names, so the index of the chosen option is what leads back to a rarity.
class BazaarSearchRarityPanel : public BazaarPanelBase
{
    // The order here is both the order of the options and the meaning of their indexes;
    // BuildDropdown and Search must go on using the same array.
    static constexpr std::array Searchable{Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythic};

    void OnCreated() override
    {
        BuildDropdown();
        searchButton.OnClick(this, &BazaarSearchRarityPanel::Search);
    }

    void BuildDropdown() const
    {
        std::vector<std::string> names;
        names.reserve(Searchable.size());
        for (const auto rarity : Searchable)
            names.push_back(ToString(rarity));
        dropdown.SetOptions(std::move(names));
    }

    // Index 2 gives Legendary. An index outside the array makes at() throw std::out_of_range
    // instead of reading past the end.
    void Search() const { BazaarSceneController::Instance()->SearchByRarity(Searchable.at(dropdown.Value())); }

    Dropdown dropdown = Bind("dropdown");
    Button searchButton = Bind("searchButton");
};

REGISTER_SCENE_OBJECT(BazaarSearchMenuPanel);
REGISTER_SCENE_OBJECT(BazaarSearchNamePanel);
REGISTER_SCENE_OBJECT(BazaarSearchRarityPanel);
} // namespace Vessalin
