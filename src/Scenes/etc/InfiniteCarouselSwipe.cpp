/*
 * Lays tiles out as pages and eases the scroll view towards the current one. The timer and the end
 * of a drag choose only currentPage; OnFrame then reports the change and moves position, a
 * fraction of the scroll range, towards that page. During a drag, OnFrame leaves position to the
 * pointer. Empty positions mean no pages, and nothing moves.
 */
#include "Scenes/etc/InfiniteCarouselSwipe.h"

#include "DataManager/UserDataManager.h"
#include "Scenes/etc/CarouselItem.h"

#include <algorithm>
#include <cmath>

namespace Vessalin
{
namespace
{
constexpr std::size_t DefaultTileCount = 6;
/// Closer than this, in canvas units, the easing has arrived.
constexpr float RestingDistance = 0.1F;
} // namespace

REGISTER_SCENE_OBJECT(InfiniteCarouselSwipe);

void InfiniteCarouselSwipe::OnFirstFrame()
{
    // A carousel already built by an earlier call to BuildCarousel is kept.
    if (!initialized)
        BuildCarousel();
}

void InfiniteCarouselSwipe::BuildCarousel()
{
    ClearItems();
    CreateItems();
    InitializeCarousel();
    initialized = true;
}

void InfiniteCarouselSwipe::ClearItems()
{
    contentParent.DestroyChildren();
    positions.clear();
    currentPage = 0;
    isDragging = false;
    initialized = false;
}

void InfiniteCarouselSwipe::CreateItems()
{
    std::vector<Ptr<PlayerCharacter>> characters;
    for (const auto& [id, character] : UserDataManager::Instance()->Characters())
        characters.push_back(character);
    // Reversing the ascending sort also reverses ties: levels 3, 7a, 7b become 7b, 7a, 3.
    std::ranges::stable_sort(characters, {}, &PlayerCharacter::level);
    std::ranges::reverse(characters);
    // Without the minimum, a shorter list would be padded with null characters.
    characters.resize(std::min(characters.size(), DefaultTileCount));
    for (const auto& character : characters)
        if (auto* item = contentPrefab.Instantiate(contentParent).Carried<CarouselItem>())
            item->Setup(character);
}

void InfiniteCarouselSwipe::InitializeCarousel()
{
    const auto totalItems = contentParent.Children().size();
    positions.clear();
    // Five tiles lie at 0, 0.25, 0.5, 0.75 and 1; treating page 0 apart avoids 0/0 for a single
    // tile.
    for (std::size_t page = 0; page < totalItems; ++page)
        positions.push_back(page == 0 ? 0 : static_cast<float>(page) / static_cast<float>(totalItems - 1));
    currentPage = 0;
    SetPosition(0);
}

void InfiniteCarouselSwipe::OnFrame()
{
    if (!positions.empty() && std::exchange(previousPage, currentPage) != currentPage)
    {
        Self().Set("page", currentPage);
        OnPageChanged(currentPage);
    }
    if (positions.empty() || isDragging)
        return;

    autoSlideTimer += Time::Delta();
    if (autoSlideTimer >= autoSlideInterval)
    {
        autoSlideTimer = 0;
        currentPage = (currentPage + 1) % static_cast<int>(positions.size());
    }
    const float target = positions[currentPage];
    // Easing covers only a share of the remaining way each frame, so the last bit is jumped. The
    // distance is measured in canvas units, whatever the length of the row.
    const bool arrived = std::abs(target - position) * ScrollRange() < RestingDistance;
    SetPosition(arrived ? target : Lerp(position, target, Time::Delta() * snapSpeed));
}

void InfiniteCarouselSwipe::OnDragBegin(const PointerEvent&)
{
    autoSlideTimer = 0;
    isDragging = !positions.empty();
}

void InfiniteCarouselSwipe::OnDragMove(const PointerEvent& event)
{
    // Dragging left gives a negative delta and so raises position; a row that fits the view has no
    // range to divide by.
    if (const float range = ScrollRange(); isDragging && range > 0)
        SetPosition(position - event.delta.x / range);
}

void InfiniteCarouselSwipe::OnDragEnd(const PointerEvent& event)
{
    if (!std::exchange(isDragging, false) || positions.empty())
        return;
    const float distance = event.pressPosition.x - event.position.x;
    // With the threshold at 0.2 and a root 1000 wide, a drag of 250 to the left goes one page on,
    // without wrapping; one of 150 settles on the nearest page.
    if (std::abs(distance) > snapThreshold * Scenes::Root().Size().x)
        currentPage = std::clamp(currentPage + (distance > 0 ? 1 : -1), 0, static_cast<int>(positions.size()) - 1);
    else
        currentPage = NearestPage();
}

int InfiniteCarouselSwipe::NearestPage() const
{
    const auto nearest = std::ranges::min_element(positions, {}, [this](float at) { return std::abs(at - position); });
    return static_cast<int>(nearest - positions.begin());
}

float InfiniteCarouselSwipe::ScrollRange() const
{
    return std::max(0.0F, scrollRect.ContentSize().x - scrollRect.Size().x);
}

void InfiniteCarouselSwipe::SetPosition(float normalised)
{
    position = Clamp01(normalised);
    scrollRect.SetScrollOffset({position * ScrollRange(), 0});
}
} // namespace Vessalin
