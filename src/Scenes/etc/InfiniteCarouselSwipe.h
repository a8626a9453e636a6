#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The pages of a `SwipeCarousel`: they advance by themselves, wrapping round, and follow the player's swipes.
/// Unless a derived type makes other tiles, it shows the player's characters of the highest level.
class InfiniteCarouselSwipe : public SceneObject
{
public:
    virtual void BuildCarousel();
    virtual void ClearItems();
    void Show() const { Self().Show(); }
    void Hide() const { Self().Hide(); }
    int CurrentPage() const { return currentPage; }

protected:
    void OnFirstFrame() override;
    virtual void CreateItems();
    /// Also for the first page, in the first frame.
    virtual void OnPageChanged(int /*index*/) {}
    /// Makes a page of each tile under `contentParent`.
    void InitializeCarousel();

    const Element contentParent = Bind("contentParent");
    const Template contentPrefab = Bind("contentPrefab");

private:
    void OnFrame() override;
    void OnDragBegin(const PointerEvent& event) final;
    void OnDragMove(const PointerEvent& event) final;
    void OnDragEnd(const PointerEvent& event) final;
    int NearestPage() const;
    float ScrollRange() const;
    void SetPosition(float normalised);

    ScrollView scrollRect = Bind("scrollRect");
    float snapSpeed = Setting("snapSpeed", 10.0F);
    float snapThreshold = Setting("snapThreshold", 0.2F);
    float autoSlideInterval = Setting("autoSlideInterval", 4.0F);
    /// Of each page, from 0 at the left end to 1.
    std::vector<float> positions;
    float position = 0;
    int currentPage = 0;
    int previousPage = -1;
    float autoSlideTimer = 0;
    bool isDragging = false;
    bool initialized = false;
};
} // namespace Vessalin
