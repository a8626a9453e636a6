#pragma once

#include "DataManager/Models/Pact.h"
#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
class PactViewController;
class SummonReveal;

/// The pacts' banners, and the summon.
class PactSceneController : public IntroAbstract, public Single<PactSceneController>
{
public:
    void ShowPact(const Pact& pact) const;
    /// `isFree` only spares the request that brings the tickets in line; the backend decides what pays.
    Task<> Summon(Pact pact, int count, bool isFree);

private:
    void OnFirstFrame() override { Initialize(); }
    Task<> Initialize();
    Task<> RefreshBanners();

    Ref<PactViewController> pactViewController = Bind("pactViewController");
    Ref<SummonReveal> reveal = Bind("reveal");
    Template bannerPrefab = Bind("bannerPrefab");
    Element bannerParent = Bind("bannerParent");
};
} // namespace Vessalin
