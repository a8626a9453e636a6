/*
 * Turns mouse events into one gesture at a time, which goes from a press to a hold or a drag and
 * ends on release or when the grab is lost. The press, move and release handlers first let Track
 * update `pointer`, then settle `gesture`, and Report passes the outcome to the scene objects.
 * Both endings go through EndGesture, which says what the gesture had become. The long press is a
 * task that waits beside the events and shares `gesture` with them.
 */
#include "Engine/Quick/PointerArea.h"

#include "Engine/Quick/ElementNode.h"
#include "Engine/Quick/HitTest.h"
#include "Engine/Quick/Stage.h"

#include <QQuickWindow>

#include <cmath>

namespace Vessalin
{
namespace
{
// Canvas units. Small enough that a drag begins before a scroll view claims the pointer.
constexpr float DragThreshold = 9;
} // namespace

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

PointerArea::~PointerArea()
{
    // The waiting task uses this area's members, so it has to end with the area.
    if (press)
        press->End();
}

void PointerArea::mousePressEvent(QMouseEvent* event)
{
    // A press elsewhere ends the typing, so that the text counts before the tap does.
    auto* typing = window()->activeFocusItem();
    if (typing && typing->flags().testFlag(ItemAcceptsInputMethod) && !isAncestorOf(typing))
        typing->setFocus(false);

    Track(*event);
    // Starts afresh, without the delta since the last gesture or the element dragged in it.
    pointer = {.position = pointer.position, .pressPosition = pointer.position};
    gesture = Gesture::Press;
    Q_EMIT pressedChanged();
    if (holdSeconds > 0)
    {
        press = std::make_shared<Lifetime>(nullptr, true);
        RunFor(press, [this] { AwaitLongPress(); });
    }
    Report(&SceneObject::OnPress, pointer);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event)
{
    Track(*event);
    const auto travel = pointer.position - pointer.pressPosition;
    const auto axis = std::abs(travel.x) >= std::abs(travel.y) ? Qt::Horizontal : Qt::Vertical;
    // Only a plain press turns into a drag, so a hold does not. A travel of (6, 8) is 10 units
    // long, past the threshold, and vertical, so it needs Qt::Vertical in dragAxes; equal parts
    // count as horizontal.
    if (gesture == Gesture::Press && dragAxes.testFlag(axis) && travel.Length() > DragThreshold)
    {
        gesture = Gesture::Drag;
        setKeepMouseGrab(true);
        // The whole way since the press, so that the distance below the threshold is not lost. The
        // same event goes on to OnDragMove with this delta.
        pointer.delta = travel;
        pointer.dragged = ElementNode::HandleOf(reportsTo ? reportsTo.data() : this);
        Report(&SceneObject::OnDragBegin, pointer);
    }
    if (gesture == Gesture::Drag)
        Report(&SceneObject::OnDragMove, pointer);
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event)
{
    Track(*event);
    const auto ended = EndGesture();
    if (ended == Gesture::Drag)
    {
        // OnRelease has gone out from EndGesture by now; the target hears of the drop before the
        // dragging side hears of the end.
        DeliverDrop(event->scenePosition());
        Report(&SceneObject::OnDragEnd, pointer);
    }
    else if (ended == Gesture::Press && contains(event->position()))
    {
        if (audible)
            Stage::Current().OnButtonTapped.Raise();
        Report(&SceneObject::OnTap, pointer);
        Q_EMIT clicked();
    }
}

void PointerArea::mouseUngrabEvent()
{
    // After a release the gesture is None already, so nothing is reported twice. A drag cut off
    // here ends without a drop.
    if (EndGesture() == Gesture::Drag)
        Report(&SceneObject::OnDragEnd, pointer);
}

Task<> PointerArea::AwaitLongPress()
{
    co_await DelayRealtime(holdSeconds);
    // A drag does not end `press`, so the wait can run out during one, which must not become a
    // hold.
    if (gesture != Gesture::Press)
        co_return;
    gesture = Gesture::Held;
    Report(&SceneObject::OnLongPress, pointer);
    Q_EMIT longPressed();
}

void PointerArea::Track(const QMouseEvent& event)
{
    const auto& canvas = Stage::Current().Canvas();
    // Measured on the canvas, so that the deltas stay right even if the area itself moves along
    // with the drag.
    const auto position = ToCentred(canvas, canvas.mapFromScene(event.scenePosition()));
    pointer.delta = position - pointer.position;
    pointer.position = position;
    point = event.position();
    Q_EMIT pointChanged();
}

void PointerArea::DeliverDrop(QPointF scenePoint)
{
    auto* target = TopmostItemAt(Stage::Current().Canvas(), scenePoint, [this](QQuickItem& item) {
        return &item != this && item.isEnabled() && qobject_cast<PointerArea*>(&item);
    });
    if (target)
        qobject_cast<PointerArea*>(target)->Report(&SceneObject::OnDropReceived, pointer);
}

PointerArea::Gesture PointerArea::EndGesture()
{
    // Cleared before anyone is told, so that a handler that leads back here finds None and stops.
    const auto ended = std::exchange(gesture, Gesture::None);
    if (ended == Gesture::None)
        return ended;
    if (const auto held = std::exchange(press, nullptr))
        held->End();
    setKeepMouseGrab(false);
    Q_EMIT pressedChanged();
    Report(&SceneObject::OnRelease, pointer);
    return ended;
}

void PointerArea::Report(Callback callback, const PointerEvent& event)
{
    for (const QObject* carrier : std::initializer_list<const QObject*>{this, reportsTo})
        if (const auto* node = ElementNode::Existing(carrier); node && node->Object())
            for (auto* object : node->objects)
                RunFor(object->GetLifetime(), [&] { (object->*callback)(event); });
}
} // namespace Vessalin
