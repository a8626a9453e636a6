/*
 * Shows a character type's details in a panel that its owner creates, sets up, awaits and then
 * destroys.
 */
#pragma once

#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/etc/HorizontalScrollViewController.h"

namespace Vessalin
{
/// The details of a character type.
class CharacterDataPrefab : public SceneObject
{
public:
    // The type must not be null. A second call would add the skills again, as the earlier entries
    // are not removed.
    void Setup(const Ptr<const CharacterData>& data);
    Task<> WaitForClose() const { return tcs.GetTask(); }
    // Hides the panel and ends the wait, but leaves destroying it to the owner.
    void Close();

private:
    void ShowSkills(const CharacterData& data) const;

    Ref<CharacterPortrait> portrait = Bind("portrait");
    Label nameText = Bind("nameText");
    Label mountedText = Bind("mountedText");
    Label growthText = Bind("growthText");
    Label worthText = Bind("worthText");
    Label autoAttackDescriptionText = Bind("autoAttackDescriptionText");
    Button cancelButton = Bind("closeButton");
    Button okButton = Bind("okButton");
    Template skillPrefab = Bind("skillPrefab");
    Ref<HorizontalScrollViewController> skillPanelController = Bind("skillPanelController");
    TaskSource<> tcs{this};
};
} // namespace Vessalin
