/*
 * Implements the handle through which code moves, searches and changes a Qt Quick item. Calls
 * first look up the node's object through Node or ItemOf, so on an empty handle, or one whose
 * object is gone, setters do nothing and getters return a default. Geometry passes through
 * ToCentred and FromCentred where Qt's coordinates meet the handle's own.
 */
#include "Engine/Element.h"

#include "Engine/Quick/ElementNode.h"
#include "Engine/Quick/Properties.h"
#include "Engine/Quick/Stage.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace Vessalin
{
namespace
{
QQuickItem* ItemOf(const Element& element)
{
    const auto* node = element.Node();
    return node ? node->Item() : nullptr;
}

QPointF CentreOf(const QQuickItem& item)
{
    return {item.width() / 2, item.height() / 2};
}

void Arrange(QQuickItem& item)
{
    // Children come first, since the size of an outer container can depend on the containers
    // nested in it.
    for (auto* child : item.childItems())
        Arrange(*child);
    if (item.inherits("QQuickBasePositioner") || item.inherits("QQuickLayout"))
        item.ensurePolished();
}
} // namespace

ElementNode* Element::Node() const
{
    // A node can outlive its object, so holding the pointer is not enough.
    return node && node->Object() ? node.get() : nullptr;
}

Element::operator bool() const
{
    return Node() != nullptr;
}

void Element::SetActive(bool active) const
{
    if (auto* item = ItemOf(*this))
        item->setVisible(active);
}

bool Element::IsActive() const
{
    const auto* item = ItemOf(*this);
    // Qt reports the effective visibility, so this is false under a hidden parent even after
    // SetActive(true).
    return item && item->isVisible();
}

Vec2 Element::Position() const
{
    return ItemOf(*this) ? node->Position() : Vec2{};
}

void Element::SetPosition(Vec2 position) const
{
    if (ItemOf(*this))
        node->Place(position);
}

Vec2 Element::Offset() const
{
    return ItemOf(*this) ? node->Offset() : Vec2{};
}

void Element::SetOffset(Vec2 offset) const
{
    if (ItemOf(*this))
        node->SetOffset(offset);
}

Vec2 Element::PositionIn(const Element& space) const
{
    const auto* item = ItemOf(*this);
    const auto* frame = ItemOf(space);
    return item && frame ? ToCentred(*frame, item->mapToItem(frame, CentreOf(*item))) : Vec2{};
}

Vec2 Element::FromCanvas(Vec2 point) const
{
    const auto* item = ItemOf(*this);
    if (!item)
        return {};
    const auto& canvas = Stage::Current().Canvas();
    return ToCentred(*item, item->mapFromItem(&canvas, FromCentred(canvas, point)));
}

void Element::SetSize(Vec2 size) const
{
    if (auto* item = ItemOf(*this))
        item->setSize({size.x, size.y});
}

void Element::UpdateLayout() const
{
    if (auto* item = ItemOf(*this))
        Arrange(*item);
}

Element Element::Parent() const
{
    const auto* item = ItemOf(*this);
    return item ? ElementNode::HandleOf(item->parentItem()) : Element();
}

std::vector<Element> Element::Children() const
{
    std::vector<Element> children;
    if (const auto* item = ItemOf(*this))
        for (auto* child : item->childItems())
            if (auto handle = ElementNode::HandleOf(child))
                children.push_back(std::move(handle));
    return children;
}

void Element::SetSiblingIndex(int index) const
{
    auto* item = ItemOf(*this);
    if (!item || !item->parentItem())
        return;
    // The index counts the other siblings only. With A, B and C beside the item, index 1 passes A
    // and stacks the item before B, while 0 or less puts it before A.
    QQuickItem* last = nullptr;
    for (auto* sibling : item->parentItem()->childItems())
    {
        // A sibling already marked as destroyed may still be in the list and would throw off the
        // count.
        if (sibling == item || ElementNode::IsDestroyed(sibling))
            continue;
        if (index-- <= 0)
        {
            item->stackBefore(sibling);
            return;
        }
        last = sibling;
    }
    // The index lies past the end, so the item goes after the last sibling; with no other sibling
    // there is nothing to reorder.
    if (last)
        item->stackAfter(last);
}

void Element::BringToFront() const
{
    SetSiblingIndex(INT_MAX);
}

Element Element::Find(const char* id) const
{
    auto* item = ItemOf(*this);
    if (!item)
        return {};
    // An element's children are declared in its own template, whatever file declares the element.
    for (const auto* child : item->children())
        if (const auto* context = qmlContext(child))
            if (auto* found = context->objectForName(id))
                return ElementNode::HandleOf(found);
    // Reached when no child's context knows the id; the item's own context is then asked, and an
    // unknown id ends as a null object.
    return ElementNode::HandleOf(qmlContext(item) ? qmlContext(item)->objectForName(id) : nullptr);
}

void Element::Destroy() const
{
    if (ItemOf(*this))
        Stage::Current().Destroy(*node);
}

void Element::DestroyChildren() const
{
    // Children returns a list of its own, so destroying an element cannot disturb the loop.
    for (const auto& child : Children())
        child.Destroy();
}

void Element::Set(const char* property, const PropertyValue& value) const
{
    if (*this)
        WriteProperty(*node->Object(), property, value);
}

PropertyValue Element::Read(const char* property, const PropertyValue& empty) const
{
    return *this ? ReadProperty(*node->Object(), property, empty) : empty;
}

std::shared_ptr<ElementNode> Element::Share(ElementNode* node)
{
    // The node must not be null and must already be owned by a shared_ptr, whose ownership the
    // result joins.
    return node->shared_from_this();
}

Event<>* Element::Signal(const char* name) const
{
    return *this ? &node->Signal(name) : nullptr;
}

void Element::SetAndReport(const char* property, const PropertyValue& value, const char* signal) const
{
    if (!*this)
        return;
    // Compares what the property holds before and after, not what was asked for, since a control
    // may limit its value. A slider that stands at its maximum of 1 and is set to 5 stays at 1 and
    // raises no signal.
    const auto before = Read(property, value);
    Set(property, value);
    if (Read(property, value) != before)
        node->Signal(signal).Raise();
}

std::vector<SceneObject*> Element::CarriedObjects() const
{
    return *this ? node->objects : std::vector<SceneObject*>();
}
} // namespace Vessalin
