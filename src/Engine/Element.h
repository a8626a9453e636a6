#pragma once

#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Sprite.h"

#include <concepts>
#include <string>
#include <variant>
#include <vector>

namespace Vessalin
{
class ElementNode;
class SceneObject;

template <class T, class Object>
T* FirstOfType(const std::vector<Object*>& objects)
{
    for (auto* object : objects)
        if (auto* found = dynamic_cast<T*>(object))
            return found;
    return nullptr;
}

/// A value of an element's QML property.
using PropertyValue = std::variant<bool, int, float, std::string, Color, Sprite, std::vector<std::string>>;

/// A handle to an element of a scene or template. An empty handle, or one whose element has been removed, does
/// nothing and reads as zero.
///
/// Positions run from the parent's centre to the element's centre with y up; angles are counter-clockwise.
class Element
{
public:
    Element() = default;
    explicit Element(std::shared_ptr<ElementNode> node) : node(std::move(node)) {}

    explicit operator bool() const;
    bool operator==(const Element& other) const { return node == other.node; }

    /// The same element through another kind of handle.
    template <std::derived_from<Element> Handle>
    Handle As() const
    {
        return Handle(node);
    }

    void SetActive(bool active) const;
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
    /// Whether it is shown, which needs its ancestors shown too.
    bool IsActive() const;
    void SetInteractable(bool interactable) const { Set("enabled", interactable); }
    bool IsInteractable() const { return Get<bool>("enabled"); }

    Vec2 Position() const;
    /// The element keeps this place when it or its parent is resized. Not for the children of a layout.
    void SetPosition(Vec2 position) const;
    /// Shifts the element from wherever its position, anchors or layout put it.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset) const;
    /// Where the element's centre appears, measured from the centre of `space`.
    Vec2 PositionIn(const Element& space) const;
    /// A point of the canvas, such as a pointer's, measured from this element's centre.
    Vec2 FromCanvas(Vec2 point) const;

    Vec2 Size() const { return {Get<float>("width"), Get<float>("height")}; }
    void SetSize(Vec2 size) const;
    float Scale() const { return Get<float>("scale"); }
    void SetScale(float scale) const { Set("scale", scale); }
    float Rotation() const { return -Get<float>("rotation"); }
    void SetRotation(float degrees) const { Set("rotation", -degrees); }
    float Opacity() const { return Get<float>("opacity"); }
    void SetOpacity(float opacity) const { Set("opacity", opacity); }
    /// Brings rows, columns and layouts inside up to date, so that sizes can be read in the same frame.
    void UpdateLayout() const;

    Element Parent() const;
    std::vector<Element> Children() const;
    void SetSiblingIndex(int index) const;
    void BringToFront() const;
    /// The element with that id in the template of which this one is the root.
    Element Find(const char* id) const;

    /// Hidden and uncounted at once; the objects it carries are removed at the end of the frame.
    void Destroy() const;
    void DestroyChildren() const;

    /// The first scene object of that type that this element carries, or null.
    template <class T>
    T* Carried() const
    {
        return FirstOfType<T>(CarriedObjects());
    }

    /// Any property that the element's QML declares; naming one that it lacks is a defect.
    void Set(const char* property, const PropertyValue& value) const;
    template <class T>
    T Get(const char* property) const
    {
        return std::get<T>(Read(property, T{}));
    }

    /// Handles a signal, without arguments, that the element's QML declares.
    template <class Owner, class Handler>
    void On(const char* signal, Owner* owner, Handler handler) const
    {
        if (auto* event = Signal(signal))
            event->Subscribe(owner, std::move(handler));
    }

    /// For the engine's own use.
    ElementNode* Node() const;

protected:
    static std::shared_ptr<ElementNode> Share(ElementNode* node);
    Event<>* Signal(const char* name) const;
    /// Sets a control's value and, if that changed it, reports it as the player's own change is reported.
    void SetAndReport(const char* property, const PropertyValue& value, const char* signal) const;

private:
    PropertyValue Read(const char* property, const PropertyValue& empty) const;
    std::vector<SceneObject*> CarriedObjects() const;

    std::shared_ptr<ElementNode> node;
};
} // namespace Vessalin
