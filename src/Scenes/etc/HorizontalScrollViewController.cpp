/*
 * Steps a scroll view through its entries, by button or swipe, keeping the index in range and
 * working out each offset from the layout. A step passes through GoToIndex to SnapToItem, which
 * stores the index, then jumps or starts a glide. Nothing moves until SetupScrollView has counted
 * the entries, and it must run again when their number changes.
 */
#include "Scenes/etc/HorizontalScrollViewController.h"

#include <algorithm>
#include <cmath>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(HorizontalScrollViewController);
REGISTER_SCENE_OBJECT(HorizontalScrollViewSelectionPrefab);

void HorizontalScrollViewController::OnCreated()
{
    leftButton.OnClick(this, &HorizontalScrollViewController::MoveLeft);
    rightButton.OnClick(this, &HorizontalScrollViewController::MoveRight);
    // A swipe pulls the content along, so a swipe to the right uncovers the entry on the left.
    Self().On("swipedRight", this, &HorizontalScrollViewController::MoveLeft);
    Self().On("swipedLeft", this, &HorizontalScrollViewController::MoveRight);
    UpdateButtons();
}

void HorizontalScrollViewController::SetupScrollView()
{
    totalItems = static_cast<int>(contentPanel.Children().size());
    currentIndex = 0;
    if (totalItems > 0)
        SnapToItem(0, true);
    UpdateButtons();
}

void HorizontalScrollViewController::GoToIndex(int index)
{
    // At the last entry a further step right clamps back to the same index and starts no glide.
    if (ClampIndex(index) != currentIndex)
        SnapToItem(ClampIndex(index), false);
}

void HorizontalScrollViewController::SnapToItem(int index, bool instant)
{
    if (totalItems <= 0)
        return;
    currentIndex = ClampIndex(index);
    const float target = OffsetOf(currentIndex);
    // A glide still running would go on overwriting the new offset.
    scrollRoutine.Stop();
    if (instant)
        scrollRect.SetScrollOffset({target, 0});
    else
        scrollRoutine.Start([this, target] { return SmoothScroll(scrollRect.ScrollOffset().x, target); });
    UpdateButtons();
}

void HorizontalScrollViewController::UpdateButtons()
{
    leftButton.SetActive(totalItems > 1 && currentIndex > 0);
    rightButton.SetActive(totalItems > 1 && currentIndex < totalItems - 1);
}

int HorizontalScrollViewController::ClampIndex(int index) const
{
    // Without entries the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    return std::clamp(index, 0, std::max(0, totalItems - 1));
}

float HorizontalScrollViewController::OffsetOf(int index) const
{
    const auto entries = contentPanel.Children();
    if (entries.empty())
        return 0;
    contentPanel.UpdateLayout();
    const float entryWidth = entries.front().Size().x;
    const float viewportWidth = scrollRect.Size().x;
    const float left = contentPanel.Get<float>("leftPadding") +
                       (contentPanel.Get<float>("spacing") + entryWidth) * static_cast<float>(index);
    // With padding 20, spacing 10, entries 100 wide and a viewport of 300, index 2 has left 240,
    // or 140 when centred.
    const float target = centred ? left + (entryWidth - viewportWidth) / 2 : left;
    return std::clamp(target, 0.0F, std::max(0.0F, contentPanel.Size().x - viewportWidth));
}

Task<> HorizontalScrollViewController::SmoothScroll(float start, float end)
{
    return Animate(std::abs(end - start) / scrollSpeed, [this, start, end](float progress) {
        scrollRect.SetScrollOffset({Lerp(start, end, SmoothStep(progress)), 0});
    });
}

void HorizontalScrollViewSelectionPrefab::Setup(const std::string& text, int entryIndex)
{
    index = entryIndex;
    label.SetText(text);
}
} // namespace Vessalin
