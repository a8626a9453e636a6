/*
 * Ties a scene object to the element that carries it. The constructor and the lookups by name all
 * read ObjectRegistry::Constructing(), so they work only while the registry is making that object,
 * which is when its fields are initialised. Types enter the registry's table through their
 * ObjectType.
 */
#include "Engine/SceneObject.h"

#include "Engine/Quick/Carries.h"
#include "Engine/Quick/ElementNode.h"
#include "Engine/Quick/ObjectRegistry.h"
#include "Engine/Quick/Properties.h"

namespace Vessalin
{
std::shared_ptr<const std::vector<SceneObject*>> Binding::Objects() const
{
    auto* node = found.Node();
    if (!node)
        return nullptr;
    // Shares the ownership of the node but points at its list, so a Ref keeps the list in memory
    // and sees objects added to it later.
    return {node->shared_from_this(), &node->objects};
}

SceneObject::SceneObject()
    : LifetimeOwner(ObjectRegistry::Constructing().lifetime),
      self(ObjectRegistry::Constructing().element),
      group(ObjectRegistry::Constructing().group)
{
}

SceneObject::~SceneObject() = default;

Binding SceneObject::Bind(const char* id) const
{
    const auto* carries = ObjectRegistry::Constructing().carries;
    auto* found = carries ? carries->Lookup(id) : nullptr;
    // An object made without a Carries gets an empty binding and no report.
    if (carries && !found)
        Log::Defect("{}: its template has no id '{}'", carries->type.toStdString(), id);
    return Binding(ElementNode::HandleOf(found));
}

Binding SceneObject::BindOptional(const char* id) const
{
    const auto* carries = ObjectRegistry::Constructing().carries;
    return Binding(ElementNode::HandleOf(carries ? carries->Lookup(id) : nullptr));
}

PropertyValue SceneObject::ReadSetting(const char* name, PropertyValue fallback) const
{
    const auto* carries = ObjectRegistry::Constructing().carries;
    return carries && carries->property(name).isValid() ? ReadProperty(*carries, name, fallback) : fallback;
}

std::shared_ptr<void> SceneObject::LockGroup() const
{
    return group.lock();
}

ObjectType::ObjectType(const char* name, Kind kind, Factory make) : name(name), kind(kind), make(make)
{
    // The table keeps this address, so an ObjectType must be static, as the macros make it.
    ObjectRegistry::Types().emplace(name, this);
}

std::shared_ptr<SceneObject> MakeRemovedObject(ObjectType::Factory make)
{
    return ObjectRegistry::MakeRemoved(make);
}
} // namespace Vessalin
