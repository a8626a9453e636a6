#pragma once

#include "Engine/Controls.h"
#include "Engine/Instance.h"
#include "Engine/Log.h"
#include "Engine/Scenes.h"
#include "Engine/Task.h"
#include "Engine/Template.h"
#include "Engine/Time.h"

/// In a scene object's source file: lets QML name it, as in `Carries { type: "LoginPanel" }`.
#define REGISTER_SCENE_OBJECT(Type) VESSALIN_REGISTER(Type, Placed)
/// Creates the object before the first scene and keeps it for the whole run. It has no element.
#define REGISTER_SERVICE(Type) VESSALIN_REGISTER(Type, Service)
/// Likewise, from the QML file of the same name, which is drawn above every scene and ordered by its `z`.
#define REGISTER_OVERLAY(Type) VESSALIN_REGISTER(Type, Overlay)

#define VESSALIN_REGISTER(Type, kind)                                                                                  \
    static const ::Vessalin::ObjectType registered##Type(#Type, ::Vessalin::ObjectType::Kind::kind,                    \
                                                         &::Vessalin::ObjectType::Make<Type>)

namespace Vessalin
{
struct ObjectGroup;

struct PointerEvent
{
    /// Measured from the canvas's centre; see `Element::FromCanvas`.
    Vec2 position;
    /// Since the previous event.
    Vec2 delta;
    Vec2 pressPosition;
    /// The element that carries the dragged object.
    Element dragged;
};

/// Another scene object of the same scene or template, bound by the id of its element or of its `Carries`.
/// It stays in memory as long as the holder's code can run, also after both have been removed.
template <class T>
class Ref
{
public:
    Ref() = default;
    explicit Ref(std::shared_ptr<const std::vector<SceneObject*>> candidates) : candidates(std::move(candidates)) {}

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Live<T>(Get()).operator->(); }
    T& operator*() const { return *operator->(); }

    T* Get() const { return candidates ? FirstOfType<T>(*candidates) : nullptr; }

private:
    // Filled only once all objects of the template have been constructed.
    std::shared_ptr<const std::vector<SceneObject*>> candidates;
};

/// What `Bind` found; becomes the handle, template or reference that it initialises.
class Binding
{
public:
    explicit Binding(Element found) : found(std::move(found)) {}

    template <std::derived_from<Element> Handle>
    operator Handle() const
    {
        return found.As<Handle>();
    }

    operator Template() const { return Template(found); }

    template <class T>
    operator Ref<T>() const
    {
        return Ref<T>(Objects());
    }

private:
    std::shared_ptr<const std::vector<SceneObject*>> Objects() const;

    Element found;
};

/// Game logic that a scene or template carries. Its fields find their elements by QML id:
///
///     Button loginButton = Bind("loginButton");
///
/// All objects of one scene or template are constructed first, and then run `OnCreated`: those on inner
/// elements before those on outer ones, otherwise as declared, hidden ones included.
///
/// While an object's code runs or waits, the objects of its template and of everything around it stay in
/// memory, so a plain pointer or reference to any of them is safe.
class SceneObject : public LifetimeOwner
{
public:
    SceneObject();
    ~SceneObject() override;

    bool IsRemoved() const { return GetLifetime()->HasEnded(); }
    /// The element that carries this object.
    const Element& Self() const { return self; }
    void Destroy() const { self.Destroy(); }

    /// Shares the ownership of a scene object; for one made from a template, never for a sibling or a parent.
    template <class T>
    static std::shared_ptr<T> Share(T* object)
    {
        return object ? std::shared_ptr<T>(object->SceneObject::LockGroup(), object) : nullptr;
    }

protected:
    /// Only for initialising fields. Looks at the properties of the object's `Carries`, then the ids of the
    /// file, then the properties of the carrying element. A missing required id is a defect.
    Binding Bind(const char* id) const;
    Binding BindOptional(const char* id) const;

    /// A value that the object's `Carries` may declare, as in `property real spacing: 240`. Only for
    /// initialising fields.
    template <class T>
    T Setting(const char* name, T fallback) const
    {
        return std::get<T>(ReadSetting(name, std::move(fallback)));
    }

    virtual void OnCreated() {}
    virtual void OnFirstFrame() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnRemoved() {}

    // From a `TapArea` that carries this object or names its element in `reportsTo`.
    virtual void OnPress(const PointerEvent&) {}
    /// Also when a scroll view takes the pointer over.
    virtual void OnRelease(const PointerEvent&) {}
    /// Not after a drag or a long press.
    virtual void OnTap(const PointerEvent&) {}
    virtual void OnLongPress(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDragMove(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// Before the dragged object's `OnDragEnd`.
    virtual void OnDropReceived(const PointerEvent&) {}

private:
    friend class ObjectRegistry;
    friend class PointerArea;

    // Called while the element is shown. An override keeps frames coming, so prefer a coroutine for whatever ends.
    virtual void OnFrame() { takesFrames = false; }
    virtual void OnLateFrame() { takesLateFrames = false; }

    std::shared_ptr<void> LockGroup() const;
    PropertyValue ReadSetting(const char* name, PropertyValue fallback) const;

    Element self;
    std::weak_ptr<ObjectGroup> group;
    bool takesFrames = true;
    bool takesLateFrames = true;
    bool created = false;
    bool active = false;
};

/// A registered kind of scene object.
struct ObjectType
{
    enum class Kind
    {
        Placed,
        Service,
        Overlay,
    };

    using Factory = std::unique_ptr<SceneObject> (*)();

    ObjectType(const char* name, Kind kind, Factory make);

    template <class T>
    static std::unique_ptr<SceneObject> Make()
    {
        return std::make_unique<T>();
    }

    std::string name;
    Kind kind;
    Factory make;
};

std::shared_ptr<SceneObject> MakeRemovedObject(ObjectType::Factory make);

/// Makes a template under `parent` and returns the object of that type on its root. The result is never null:
/// when the screen has gone meanwhile it is a removed object, whose handles do nothing and whose waits unwind.
template <class T>
std::shared_ptr<T> Instantiate(const Template& source, const Element& parent)
{
    const auto root = source.Instantiate(parent);
    if (auto* object = root.Carried<T>())
        return SceneObject::Share(object);
    if (root)
        Log::Defect("Instantiate: the template's root carries no {}", typeid(T).name());

    if constexpr (std::is_default_constructible_v<T>)
        return std::static_pointer_cast<T>(MakeRemovedObject(&ObjectType::Make<T>));
    else
        throw Cancelled{};
}

/// A part of a screen that is made the first time it is asked for, from a template bound by id, under an element
/// of the same screen. For pages that a screen seldom shows: until then they cost its opening nothing.
///
///     Deferred<SearchPanel> searchPanel{Bind("searchPanel"), Bind("pages")};
template <class T>
class Deferred
{
public:
    Deferred(Template source, Element parent) : source(std::move(source)), parent(std::move(parent)) {}

    T* Get()
    {
        if (!made)
            made = Instantiate<T>(source, parent);
        return made.get();
    }
    T* operator->() { return Live<T>(Get()).operator->(); }
    T& operator*() { return *operator->(); }
    /// Null until it is first used.
    T* IfMade() const { return made.get(); }

private:
    Template source;
    Element parent;
    std::shared_ptr<T> made;
};

/// The latest `T` of `Single`, or, where the screen holds none, one made now from the template `name`, on top of
/// the current scene; any element of the template may carry it. For panels that a screen seldom shows: they cost
/// its start nothing.
template <class T>
Live<T> InstanceOrMake(const std::string& name)
{
    if (auto existing = T::Instance())
        return existing;
    Template::Named(name).Instantiate(Scenes::Root());
    return T::Instance();
}
} // namespace Vessalin
