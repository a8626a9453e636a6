#pragma once

#include "Scenes/etc/HorizontalScrollViewController.h"

namespace Vessalin
{
/// The carousel of regions. Its arrows move the whole selection, which then moves the carousel.
class RegionScrollView : public HorizontalScrollViewController
{
public:
    void MoveLeft() override;
    void MoveRight() override;
    void SetIndex(int index, bool instant) { SnapToItem(index, instant); }
};
} // namespace Vessalin
