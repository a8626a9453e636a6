/*
 * Fills the carousel with up to 12 random characters: a pool of 30 gives 12 tiles, one of 5 gives
 * 5, less those missing from the static data.
 */
#include "Scenes/PactScene/PactCarousel.h"

#include "DataManager/StaticDataManager.h"
#include "Scenes/etc/CarouselItem.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(PactCarousel);

void PactCarousel::Setup(std::vector<PactCharacterEntry> characters)
{
    constexpr int mostTiles = 12;
    contentParent.DestroyChildren();
    const auto pool = static_cast<int>(characters.size());
    for (int drawn = 0; drawn < std::min(pool, mostTiles); ++drawn)
    {
        // Swaps in one of those not yet drawn, so no entry is drawn twice.
        std::swap(characters[drawn], characters[Random::Range(drawn, pool)]);
        const auto& id = characters[drawn].character_data_id;
        if (const auto data = StaticDataManager::Instance()->Characters().Get(id))
            Instantiate<CarouselItem>(contentPrefab, contentParent)->Setup(data);
        else
            Log::Error("Pact character id '{}' not found in static data; skipping carousel item.", id);
    }
    // Comes last, when the tiles exist.
    InitializeCarousel();
}
} // namespace Vessalin
