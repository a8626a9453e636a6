/*
 * Turns the `Carries` of a new template into scene objects, calls them back and ends them. All
 * objects of a batch are constructed before the first `OnCreated`; each then waits for its first
 * frame and moves on to the list that `RunFrame` serves. Groups own the objects, while the frame
 * lists hold them weakly, because a callback may remove objects midway.
 */
#include "Engine/Quick/ObjectRegistry.h"

#include "Engine/Quick/Carries.h"
#include "Engine/Quick/ElementNode.h"
#include "Engine/Quick/Stage.h"

#include <algorithm>
#include <cassert>

namespace Vessalin
{
namespace
{
const ObjectRegistry::Construction* constructing = nullptr;

int DepthOf(const SceneObject* object)
{
    int depth = 0;
    for (const auto* item = object->Self().Node()->Item(); item; item = item->parentItem())
        ++depth;
    return depth;
}

template <class Visit>
void ForEachItem(QQuickItem& root, const Visit& visit)
{
    visit(root);
    for (auto* child : root.childItems())
        ForEachItem(*child, visit);
}

std::shared_ptr<ObjectGroup> NewGroup(const ObjectGroup* around)
{
    auto group = std::make_shared<ObjectGroup>();
    if (around)
        group->anchors = around->anchors;
    // The group's anchor to itself is weak too, so it does not keep itself alive.
    group->anchors.emplace_back(group);
    return group;
}
} // namespace

std::map<std::string, const ObjectType*>& ObjectRegistry::Types()
{
    // Built on first use, so code that runs during static initialisation can already fill it.
    static std::map<std::string, const ObjectType*> types;
    return types;
}

const ObjectRegistry::Construction& ObjectRegistry::Constructing()
{
    assert(constructing && "Only the engine constructs scene objects, and only their fields are bound");
    return *constructing;
}

// Makes one object while `constructing` points at this call's own parameter, from which the
// constructor and field initialisers read. The previous pointer is put back afterwards, so an
// object may be constructed inside the constructor of another.
SceneObject& ObjectRegistry::Construct(ObjectType::Factory make, Construction construction)
{
    construction.lifetime = std::make_shared<Lifetime>(construction.group->anchors);
    const Lifetime::Scope scope(construction.lifetime);
    const auto* outer = std::exchange(constructing, &construction);
    const Finally restore([outer] { constructing = outer; });
    return *construction.group->objects.emplace_back(make());
}

std::shared_ptr<SceneObject> ObjectRegistry::MakeRemoved(ObjectType::Factory make)
{
    const auto group = NewGroup(nullptr);
    // It may be handed pointers to its maker's surroundings, which its code must keep in memory as usual.
    if (const auto& maker = Lifetime::Current())
        for (const auto& pin : maker->Pin())
            group->anchors.emplace_back(pin);
    auto& object = Construct(make, {.group = group});
    object.GetLifetime()->End();
    // Points at the object but shares ownership of the whole group, which therefore lives as long
    // as the result.
    return {group, &object};
}

void ObjectRegistry::CreateServices()
{
    services = NewGroup(nullptr);
    std::vector<SceneObject*> made;
    // The map yields the types sorted by name, so services are constructed and started in that
    // order.
    for (const auto& [name, type] : Types())
        if (type->kind == ObjectType::Kind::Service)
            made.push_back(&Construct(type->make, {.group = services}));
    Start(made);
}

void ObjectRegistry::Adopt(QQuickItem& root, const QList<Carries*>& named)
{
    if (named.isEmpty())
        return;
    // The nearest group further up lends its anchors to the new one.
    const ObjectGroup* around = nullptr;
    for (const auto* item = root.parentItem(); item && !around; item = item->parentItem())
        if (const auto found = groups.find(item); found != groups.end())
            around = found->second.get();
    const auto group = NewGroup(around);
    groups[&root] = group;

    std::vector<SceneObject*> made;
    for (auto* carries : named)
    {
        const auto type = Types().find(carries->type.toStdString());
        if (type == Types().end() || !carries->Carrier())
        {
            Log::Defect("Carries: '{}' is not registered, or stands in no element", carries->type.toStdString());
            continue;
        }
        // A long-lived object exists once; a copy that a scene brings is left out.
        const bool isOverlay = root.parentItem() == &Stage::Current().OverlayLayer();
        if (type->second->kind != ObjectType::Kind::Placed && !isOverlay)
            continue;

        const auto element = ElementNode::HandleOf(carries->Carrier());
        auto& object = Construct(type->second->make, {.group = group, .element = element, .carries = carries});
        element.Node()->objects.push_back(&object);
        // The `Carries` gets a handle of its own, whose node lists just the object that it names,
        // while the element's node lists all that it carries.
        ElementNode::HandleOf(carries).Node()->objects.push_back(&object);
        made.push_back(&object);

        // The object is held weakly and the connection ends with the `Carries`, so a change of
        // visibility after the removal calls nothing.
        QObject::connect(carries->Carrier(), &QQuickItem::visibleChanged, carries,
                         [weak = std::weak_ptr(SceneObject::Share(&object))] {
                             if (const auto alive = weak.lock(); alive && !alive->IsRemoved())
                                 UpdateActive(*alive);
                         });
    }
    // Deepest first: an object at depth 5 gets its `OnCreated` before one at depth 3 around it.
    // Equal depths keep the order of `named`.
    std::ranges::stable_sort(made, std::greater(), DepthOf);
    Start(made);
}

void ObjectRegistry::Start(const std::vector<SceneObject*>& objects)
{
    for (auto* object : objects)
    {
        Call(*object, &SceneObject::OnCreated);
        // Set only after `OnCreated`, since `UpdateActive` ignores an object until then.
        // Visibility that changed during the callback is caught up with by the next line.
        object->created = true;
        UpdateActive(*object);
        awaitingFirstFrame.push_back(SceneObject::Share(object));
    }
}

void ObjectRegistry::RemoveUnder(QQuickItem& root)
{
    std::vector<SceneObject*> objects;
    // Holds the groups until this method returns, so that the objects stay in memory while their
    // last callbacks run.
    std::vector<std::shared_ptr<ObjectGroup>> released;
    ForEachItem(root, [&](QQuickItem& item) {
        if (auto* node = ElementNode::Existing(&item))
        {
            // The nodes of `Carries` list the objects too, but those are not items and are not
            // visited, so no object is collected twice.
            std::ranges::copy(node->objects, std::back_inserter(objects));
            node->MarkDestroyed();
        }
        if (auto entry = groups.extract(&item))
            released.push_back(std::move(entry.mapped()));
    });
    Remove(objects);
}

void ObjectRegistry::RemoveServices()
{
    std::vector<SceneObject*> objects;
    if (services)
        for (const auto& service : services->objects)
            objects.push_back(service.get());
    Remove(objects);
    // Let go only now, because `Remove` works on plain pointers into this group.
    services.reset();
}

void ObjectRegistry::Remove(const std::vector<SceneObject*>& objects)
{
    // All count as removed before any of their code runs, so none of it loads a scene or starts a wait.
    for (auto* object : objects)
        object->GetLifetime()->MarkEnded();
    for (auto* object : objects)
    {
        // Cleared before the call, and only objects that were active hear of it.
        if (std::exchange(object->active, false))
            Call(*object, &SceneObject::OnDeactivated);
        Call(*object, &SceneObject::OnRemoved);
    }
    // A loop of its own, so that no lifetime gets its `End` before all the objects have had their
    // `OnRemoved`.
    for (auto* object : objects)
        object->GetLifetime()->End();
}

void ObjectRegistry::RunFirstFrames()
{
    // A first frame may create further objects. They land in the emptied list and get their own
    // first frame in the next round, before this method returns.
    while (!awaitingFirstFrame.empty())
    {
        for (const auto& weak : std::exchange(awaitingFirstFrame, {}))
        {
            if (const auto object = weak.lock(); object && !object->IsRemoved())
            {
                takingFrames.push_back(weak);
                Call(*object, &SceneObject::OnFirstFrame);
            }
        }
    }
}

void ObjectRegistry::RunFrame()
{
    // An object that takes neither kind of frame by now leaves the list and is not put back.
    std::erase_if(takingFrames, [](const auto& weak) {
        const auto object = weak.lock();
        return !object || object->IsRemoved() || !(object->takesFrames || object->takesLateFrames);
    });
    // A copy, so that a callback may change the list. Each `OnFrame` runs before the first
    // `OnLateFrame`, and an object that takes one kind gets both calls.
    const auto objects = takingFrames;
    for (const auto callback : {&SceneObject::OnFrame, &SceneObject::OnLateFrame})
        for (const auto& weak : objects)
            if (const auto object = weak.lock(); object && IsRunning(*object))
                Call(*object, callback);
}

// Objects awaiting their first frame count even while inactive; the others count only while they
// run.
bool ObjectRegistry::WantsFrame() const
{
    return !awaitingFirstFrame.empty() || std::ranges::any_of(takingFrames, [](const auto& weak) {
        const auto object = weak.lock();
        return object && IsRunning(*object) && (object->takesFrames || object->takesLateFrames);
    });
}

bool ObjectRegistry::IsRunning(const SceneObject& object)
{
    return object.active && !object.IsRemoved();
}

void ObjectRegistry::Call(SceneObject& object, void (SceneObject::*callback)())
{
    RunFor(object.GetLifetime(), [&] { (object.*callback)(); });
}

void ObjectRegistry::UpdateActive(SceneObject& object)
{
    // Services are constructed without an element, so an empty handle marks them, and they count
    // as active throughout.
    const bool isService = object.self == Element();
    const bool active = isService || object.self.IsActive();
    // The exchange stores the new state and yields the old one: hidden to shown gives false
    // against true and goes on, shown to shown stops here. Before `created`, nothing is stored.
    if (!object.created || std::exchange(object.active, active) == active)
        return;
    Call(object, active ? &SceneObject::OnActivated : &SceneObject::OnDeactivated);
    // `WantsFrame` depends on which objects are active, so its answer may have changed.
    Stage::Current().WakeUp();
}
} // namespace Vessalin
