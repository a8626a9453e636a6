/*
 * Shows one pact as a banner that opens it when tapped; a pact without art keeps the picture it
 * had.
 */
#include "Scenes/PactScene/PactBannerPrefab.h"

#include "Scenes/PactScene/PactDatabase.h"
#include "Scenes/PactScene/PactSceneController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(PactBannerPrefab);

void PactBannerPrefab::Setup(const Pact& pact, int count)
{
    if (const auto* art = PactDatabase::GetPact(pact.id))
        bannerImage.SetSprite(Sprite::Named(art->bannerImage));
    availableText.SetText(fmt::format("Available: {}", count));
    // False for a missing cost as well as for 0.
    costRoot.SetActive(pact.cost > 0);
    costText.SetNumber(pact.cost.value_or(0));
    button.SetText(pact.name);
    // Captures a copy, since the reference may be gone by the tap.
    button.ReplaceOnClick(this, [pact] { PactSceneController::Instance()->ShowPact(pact); });
}
} // namespace Vessalin
