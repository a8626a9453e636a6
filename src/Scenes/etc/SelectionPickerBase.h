#pragma once

#include "Engine/Record.h"
#include "Engine/SceneObject.h"
#include "Scenes/etc/RecycledGrid.h"

namespace Vessalin
{
/// A modal list, with a search field where it helps, from which the player picks one record. Its looks are
/// `SelectionPicker`. It holds rows only for what is in sight, since its lists grow with the player's belongings.
template <class T>
class SelectionPickerBase : public SceneObject
{
public:
    using Entry = Ptr<const T>;
    using Entries = std::vector<Entry>;

    /// The base of a row. Rows are reused as the list scrolls, so `Show` sets all that one displays.
    class Row : public SceneObject
    {
    public:
        using Entry = SelectionPickerBase::Entry;

        void Setup(const Entry& entry, std::function<void()> callback)
        {
            button.ReplaceOnClick(this, std::move(callback));
            Show(entry);
        }

    protected:
        virtual void Show(const Entry& entry) = 0;

        Button button = Self().template As<Button>();
    };

    /// Both yield null when the player cancels, or when another pick takes this one's place.
    Task<Entry> Pick() { return Pick(LoadEntries()); }

    Task<Entry> Pick(Entries entries)
    {
        Cancel();
        pickerTask = TaskSource<Entry>(this);
        allEntries = std::move(entries);
        searchInput.SetValueWithoutNotify("");
        Self().Show();
        RefreshList();
        return pickerTask.GetTask();
    }

    void Cancel() { Select(nullptr); }

protected:
    /// The entries of `Pick()`.
    virtual Entries LoadEntries() const { return {}; }
    /// The entries to show for a search text, which stays empty where the looks have no search field.
    virtual Entries Filter(Entries entries, const std::string& /*search*/) const { return entries; }
    /// Whether the search text is too short to search by, which the looks may say.
    virtual bool WantsMoreLetters(const std::string& /*search*/) const { return false; }

    void OnCreated() override
    {
        Self().Hide();
        cancelButton.OnClick(this, &SelectionPickerBase::Cancel);
        searchInput.OnValueChanged(this, &SelectionPickerBase::RefreshList);
        grid->template OnFill<Row>(this, [this](Row& row, int index) {
            const auto entry = filteredEntries.at(index);
            row.Setup(entry, [this, entry] { Select(entry); });
        });
    }

private:
    void RefreshList()
    {
        const auto search = searchInput.Value();
        Self().Set("wantsMoreLetters", WantsMoreLetters(search));
        filteredEntries = Filter(allEntries, search);
        grid->SetCount(filteredEntries.size());
        grid->ScrollToStart();
    }

    void Select(Entry entry)
    {
        Self().Hide();
        pickerTask.Complete(std::move(entry));
    }

    TextField searchInput = Bind("searchInput");
    Ref<RecycledGrid> grid = Bind("grid");
    Button cancelButton = Bind("cancelButton");
    TaskSource<Entry> pickerTask{this};
    Entries allEntries;
    Entries filteredEntries;
};
} // namespace Vessalin
