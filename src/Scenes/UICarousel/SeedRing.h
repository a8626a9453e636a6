/*
 * Declares a carousel that creates its own seed slots and lends them out.
 */
#pragma once

#include "Scenes/Helpers/SeedSlotView.h"
#include "Scenes/UICarousel/UICarousel.h"

namespace Vessalin
{
/// A carousel of seed slots.
class SeedRing : public UICarousel
{
public:
    void MakeSlots(std::size_t count, ISeedSlotController& controller);
    // The list can grow in MakeSlots, which invalidates iterators into it; a copied pointer stays
    // valid.
    const std::vector<std::shared_ptr<SeedSlotView>>& Slots() const { return slots; }

private:
    Template slotPrefab = Bind("slotPrefab");
    std::vector<std::shared_ptr<SeedSlotView>> slots;
};
} // namespace Vessalin
