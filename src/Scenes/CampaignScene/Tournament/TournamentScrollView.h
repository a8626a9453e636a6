#pragma once

#include "Scenes/etc/HorizontalScrollViewController.h"

namespace Vessalin
{
/// The carousel of opponents; it reports each entry that it comes to rest on.
class TournamentScrollView : public HorizontalScrollViewController
{
public:
    void SetIndex(int index, bool instant);
    void MoveLeft() override { SetIndex(currentIndex - 1, false); }
    void MoveRight() override { SetIndex(currentIndex + 1, false); }

    Event<int> OnSelectionChanged;

protected:
    void SnapToItem(int index, bool instant) override;
};
} // namespace Vessalin
