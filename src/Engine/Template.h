#pragma once

#include "Engine/Element.h"

namespace Vessalin
{
/// Looks that can be made many times: a QML `Component` bound by id, or a whole QML file by its name.
class Template
{
public:
    Template() = default;
    explicit Template(Element component) : component(std::move(component)) {}

    /// By the file's name without folder and ending, such as "CharacterView".
    static Template Named(std::string name);

    explicit operator bool() const { return !name.empty() || component; }

    /// Makes a copy as the last child of `parent`; its objects have run `OnCreated` when this returns.
    /// Under a removed parent nothing is made and the handle is empty.
    Element Instantiate(const Element& parent) const;

private:
    friend class Stage;

    std::string name;
    Element component;
};
} // namespace Vessalin
