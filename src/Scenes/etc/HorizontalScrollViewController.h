#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Pages through the equally wide entries of a `PagedView`. Fill `contentPanel`, then call `SetupScrollView`.
class HorizontalScrollViewController : public SceneObject
{
public:
    /// Counts the entries and shows the first.
    virtual void SetupScrollView();
    virtual void MoveLeft() { GoToIndex(currentIndex - 1); }
    virtual void MoveRight() { GoToIndex(currentIndex + 1); }
    int CurrentIndex() const { return currentIndex; }

    const Element contentPanel = Bind("contentPanel");

protected:
    /// An override calls this one too.
    void OnCreated() override;
    virtual void GoToIndex(int index);
    /// Brings the entry to the left edge, or to the middle where the view says `centred`.
    virtual void SnapToItem(int index, bool instant);
    virtual void UpdateButtons();
    int ClampIndex(int index) const;

    int currentIndex = 0;
    int totalItems = 0;

private:
    float OffsetOf(int index) const;
    Task<> SmoothScroll(float start, float end);

    ScrollView scrollRect = Bind("scrollRect");
    Button leftButton = Bind("leftButton");
    Button rightButton = Bind("rightButton");
    float scrollSpeed = Setting("scrollSpeed", 500.0F);
    bool centred = Setting("centred", false);
    Routine scrollRoutine{this};
};

/// A labelled entry of a paged view; its template has a `label`.
class HorizontalScrollViewSelectionPrefab : public SceneObject
{
public:
    void Setup(const std::string& text, int entryIndex);
    int Index() const { return index; }

private:
    Label label = Bind("label");
    int index = 0;
};
} // namespace Vessalin
