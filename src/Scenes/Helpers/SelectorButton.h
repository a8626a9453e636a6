#pragma once

#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/Helpers/RitualSelection.h"

namespace Vessalin
{
/// A tile of a ritual's grid. It is bound to another character when it scrolls out of sight.
class SelectorButton : public SceneObject
{
public:
    void Bind(const Candidate& shown);
    void SetUsed(bool used, bool isSpawn) const;
    /// Dims the tile. It still reports taps and long presses, so that a lock can be lifted on the card.
    void SetInteractable(bool interactable) const { interactableOverlay.SetActive(!interactable); }

    Event<Candidate> OnClicked;
    Event<Candidate> OnLongPressed;

private:
    void OnCreated() override;

    Button button = Self().As<Button>();
    Ref<CharacterPortrait> portrait = SceneObject::Bind("portrait");
    Label levelText = SceneObject::Bind("levelText");
    Picture frame = SceneObject::Bind("frame");
    Element interactableOverlay = SceneObject::Bind("interactableOverlay");
    Element lockImage = SceneObject::Bind("lockImage");
    Element campaignImage = SceneObject::Bind("campaignImage");
    Candidate candidate;
};
} // namespace Vessalin
