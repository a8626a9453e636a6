#pragma once

#include "DataManager/Models/Pact.h"
#include "Scenes/etc/InfiniteCarouselSwipe.h"

namespace Vessalin
{
/// A few of a pact's characters, chosen anew each time whatever their weights.
class PactCarousel : public InfiniteCarouselSwipe
{
public:
    void Setup(std::vector<PactCharacterEntry> characters);

private:
    void OnFirstFrame() override {}
};
} // namespace Vessalin
