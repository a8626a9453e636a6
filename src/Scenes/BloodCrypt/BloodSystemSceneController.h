#pragma once

#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
class BloodLinkedTreeSceneController;

/// The root of the blood scene: switches between the crypt and a familiar's trees.
class BloodSystemSceneController : public IntroAbstract, public Single<BloodSystemSceneController>
{
public:
    void ShowBloodCrypt() const;
    /// Opens the trees of `selectedCharacterId`.
    void ShowBloodLinked() const;

    std::string selectedCharacterId;

private:
    void OnCreated() override;
    void OnFirstFrame() override { ShowBloodCrypt(); }
    void GoBack() const;

    Element bloodCryptCanvas = Bind("bloodCryptCanvas");
    Element bloodLinkedCanvas = Bind("bloodLinkedCanvas");
    Ref<BloodLinkedTreeSceneController> treeController = Bind("bloodLinkedCanvas");
    Button backButton = Bind("backButton");
};
} // namespace Vessalin
