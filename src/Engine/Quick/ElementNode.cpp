/*
 * Keeps one shared node per QML object in a table, made when a handle is first asked for and
 * dropped when the object is destroyed. Through it, positions and offsets in y-up units reach the
 * item, and QML signals without parameters reach the handlers of an event. A position that was set
 * is remembered and applied again when the item or its parent changes size; an offset is a
 * transform on top and leaves that position alone.
 */
#include "Engine/Quick/ElementNode.h"

#include "Engine/Log.h"
#include "Engine/Quick/Properties.h"

#include <QMatrix4x4>
#include <QMetaMethod>

#include <unordered_map>

namespace Vessalin
{
namespace
{
std::unordered_map<const QObject*, std::shared_ptr<ElementNode>> nodes;
} // namespace

class OffsetTransform : public QQuickTransform
{
public:
    using QQuickTransform::QQuickTransform;

    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(offset.x, -offset.y); }
    Vec2 Get() const { return offset; }

    void Set(Vec2 value)
    {
        offset = value;
        update();
    }

private:
    Vec2 offset;
};

Vec2 ToCentred(const QQuickItem& space, QPointF point)
{
    // In a space of 200 by 100, Qt's (150, 20) becomes (50, 30).
    return {static_cast<float>(point.x() - space.width() / 2), static_cast<float>(space.height() / 2 - point.y())};
}

QPointF FromCentred(const QQuickItem& space, Vec2 point)
{
    return {space.width() / 2 + point.x, space.height() / 2 - point.y};
}

Element ElementNode::HandleOf(QObject* object)
{
    if (!object)
        return {};
    auto& node = nodes[object];
    if (!node)
    {
        node = std::make_shared<ElementNode>(object);
        connect(object, &QObject::destroyed, [](const QObject* gone) {
            // Dropping a handler can run any code, so the table is left first.
            const auto entry = nodes.extract(gone);
            // Whoever else shares the node may outlive the object, so the handlers are let go here
            // and not with the node.
            std::exchange(entry.mapped()->events, {}).clear();
        });
    }
    return Element(node);
}

ElementNode* ElementNode::Existing(const QObject* object)
{
    const auto found = nodes.find(object);
    return found == nodes.end() ? nullptr : found->second.get();
}

bool ElementNode::IsDestroyed(const QObject* object)
{
    const auto* node = Existing(object);
    return node && node->destroyed;
}

Vec2 ElementNode::Position() const
{
    const auto* item = Item();
    if (place || !item->parentItem())
        return place.value_or(Vec2{});
    // Qt's position is the top left corner; half the size leads from there to the item's centre.
    return ToCentred(*item->parentItem(), item->position() + QPointF(item->width(), item->height()) / 2);
}

void ElementNode::Place(Vec2 position)
{
    // Only the first call connects, so repeated placing does not pile up connections.
    if (!place)
    {
        for (const auto* resized : {Item(), Item()->parentItem()})
        {
            connect(resized, &QQuickItem::widthChanged, this, &ElementNode::ApplyPlace);
            connect(resized, &QQuickItem::heightChanged, this, &ElementNode::ApplyPlace);
        }
    }
    place = position;
    ApplyPlace();
}

void ElementNode::ApplyPlace()
{
    if (auto* item = Item(); item && item->parentItem() && place)
        item->setPosition(FromCentred(*item->parentItem(), *place) - QPointF(item->width(), item->height()) / 2);
}

Vec2 ElementNode::Offset() const
{
    return offsetTransform ? offsetTransform->Get() : Vec2{};
}

void ElementNode::SetOffset(Vec2 offset)
{
    if (!offsetTransform)
    {
        // The item is the transform's parent and so frees it.
        offsetTransform = new OffsetTransform(Item());
        offsetTransform->appendToItem(Item());
    }
    offsetTransform->Set(offset);
}

// An unknown name is logged and still yields an event, kept under -1, which no signal raises. For
// a known one, the entry made by the last line also records that the signal is connected.
Event<>& ElementNode::Signal(const char* name)
{
    const int index = object->metaObject()->indexOfSignal(QByteArray(name) + "()");
    if (index < 0)
        Log::Defect("{} has no signal '{}'", Describe(*object), name);
    else if (!events.contains(index))
        QMetaObject::connect(object, index, this, metaObject()->indexOfSlot("Relay()"));
    return events[index];
}

void ElementNode::Relay()
{
    if (!destroyed)
        events[senderSignalIndex()].Raise();
}
} // namespace Vessalin
