#pragma once

#include "Scenes/FormationScene/CharacterPickerUI.h"
#include "Scenes/FormationScene/FormationLayoutView.h"
#include "Scenes/FormationScene/FormationScrollView.h"

namespace Vessalin
{
/// Edits local copies of the player's brigades; they reach the backend only when the player leaves and saves.
class FormationEditorController : public SceneObject, public Single<FormationEditorController>
{
public:
    /// Once the catalogue has been loaded.
    void Initialize();

    Task<> OnSlotClicked(FormationSlot slot);
    void RemoveCharacter(const FormationSlot& slot);
    void SwapSlots(const FormationSlot& source, const FormationSlot& target);
    void NextFormation() { StepFormation(1); }
    void PreviousFormation() { StepFormation(-1); }
    void AutoAssign();
    void RenameBrigade(const std::string& newName);
    void OnBackPressed();

    /// Null while the player has no brigade.
    Ptr<FormationEditState> CurrentEditState() const { return editStates.Get(currentBrigadeId); }

private:
    static constexpr int MaxBrigades = 5;

    void OnCreated() override;
    void RefreshBrigadeDropdown();
    void OnBrigadeChosen(int index);
    void SelectBrigade(const std::string& brigadeId);
    Task<> CreateNewBrigade();
    Ptr<const FormationData> CurrentFormation() const;
    /// -1 for a formation that the catalogue lacks.
    int FormationIndex() const;
    void StepFormation(int step);
    void ChangeFormation(const FormationData& formation);
    void Render();
    bool HasUnsavedChanges() const;
    Task<> SaveAndLeave();
    Task<> Leave();

    Ref<FormationManager> formationManager = Bind("formationManager");
    Ref<FormationScrollView> formationScrollView = Bind("formationScrollView");
    Ref<FormationLayoutView> formationLayoutView = Bind("formationLayoutView");
    Ref<CharacterPickerUI> characterPickerUI = Bind("characterPickerUI");
    Dropdown brigadeDropdown = Bind("brigadeDropdown");
    /// By brigade id, in the order of the dropdown's options.
    OrderedMap<std::string, Ptr<FormationEditState>> editStates;
    std::string currentBrigadeId;
};
} // namespace Vessalin
