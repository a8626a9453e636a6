/*
 * Fills a carousel with seed slots made from a template.
 */
#include "Scenes/UICarousel/SeedRing.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(SeedRing);

// Only adds slots: with 5 present, a count of 8 makes 3 more, and a count of 3 makes none and
// removes none. Slots already present are not given the new controller. Refresh runs in either
// case.
void SeedRing::MakeSlots(std::size_t count, ISeedSlotController& controller)
{
    while (slots.size() < count)
    {
        // The reference holds for this pass alone, since the next emplace_back may move the
        // vector's elements.
        const auto& slot = slots.emplace_back(Instantiate<SeedSlotView>(slotPrefab, Self()));
        slot->Init(controller);
        Register(slot->Self());
    }
    Refresh();
}
} // namespace Vessalin
