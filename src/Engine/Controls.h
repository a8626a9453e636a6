#pragma once

#include "Engine/Element.h"

// Typed handles to the controls of the kit. A setter reports the change to the listeners, as if the player had
// made it; its "WithoutNotify" twin does not.

namespace Vessalin
{
class Label : public Element
{
public:
    using Element::Element;

    std::string Text() const { return Get<std::string>("text"); }
    void SetText(std::string text) const { Set("text", std::move(text)); }
    void SetNumber(long long number) const { SetText(std::to_string(number)); }
    Color GetColor() const { return Get<Color>("color"); }
    void SetColor(Color color) const { Set("color", color); }
};

class Picture : public Element
{
public:
    using Element::Element;

    Sprite GetSprite() const { return Get<Sprite>("sprite"); }
    void SetSprite(Sprite sprite) const { Set("sprite", std::move(sprite)); }
    /// The tint, by which every pixel is multiplied.
    Color GetColor() const { return Get<Color>("color"); }
    void SetColor(Color color) const { Set("color", color); }
};

/// Any kind of button, down to a bare `TapArea`.
class Button : public Element
{
public:
    using Element::Element;

    void SetText(std::string text) const { Set("text", std::move(text)); }
    void SetSelected(bool selected) const { Set("selected", selected); }

    template <class Owner, class Handler>
    void OnClick(Owner* owner, Handler handler) const
    {
        On("clicked", owner, std::move(handler));
    }

    /// Needs `holdSeconds` set in the template. A long press is followed by no click.
    template <class Owner, class Handler>
    void OnLongPress(Owner* owner, Handler handler) const
    {
        On("longPressed", owner, std::move(handler));
    }

    /// For a button that gets a new action each time it is filled.
    template <class Owner, class Handler>
    void ReplaceOnClick(Owner* owner, Handler handler) const
    {
        RemoveListeners();
        OnClick(owner, std::move(handler));
    }

    void RemoveListeners() const
    {
        if (auto* clicked = Signal("clicked"))
            clicked->Clear();
    }
};

/// A control that holds one value in its `value` property and signals the player's changes as `edited`.
template <class T>
class ValueControl : public Element
{
public:
    using Element::Element;

    T Value() const { return Get<T>("value"); }
    void SetValue(T value) const { SetAndReport("value", std::move(value), "edited"); }
    void SetValueWithoutNotify(T value) const { Set("value", std::move(value)); }

    /// The handler may take the new value.
    template <class Owner, class Handler>
    void OnValueChanged(Owner* owner, Handler handler) const
    {
        // No handle is captured: the element holds this handler and would never be freed.
        On("edited", owner, [node = Node(), report = MakeHandler<T>(owner, std::move(handler))] {
            report(ValueControl(Share(node)).Value());
        });
    }
};

using Toggle = ValueControl<bool>;
using TextField = ValueControl<std::string>;

/// A `Slider` or a `Bar`; the value stays between `from` and `to`.
class Slider : public ValueControl<float>
{
public:
    using ValueControl::ValueControl;

    float Max() const { return Get<float>("to"); }
    void SetMax(float max) const { Set("to", max); }
    void SetMin(float min) const { Set("from", min); }

    /// Shows `value` out of `max`.
    void SetFill(double value, double max) const
    {
        SetMax(static_cast<float>(max));
        SetValue(static_cast<float>(value));
    }
};

/// Its value is the index of the chosen option.
class Dropdown : public ValueControl<int>
{
public:
    using ValueControl::ValueControl;

    std::vector<std::string> Options() const { return Get<std::vector<std::string>>("options"); }
    void SetOptions(std::vector<std::string> options) const { Set("options", std::move(options)); }
};

class ScrollView : public Element
{
public:
    using Element::Element;

    Vec2 ContentSize() const { return {Get<float>("contentWidth"), Get<float>("contentHeight")}; }
    /// How far the content has been scrolled from its left edge and from its top edge.
    Vec2 ScrollOffset() const { return {Get<float>("contentX"), Get<float>("contentY")}; }
    void SetScrollOffset(Vec2 offset) const;
    void ScrollToStart() const { SetScrollOffset({}); }
    void ScrollToEnd() const;
};
} // namespace Vessalin
