/*
 * Hands the making of copies to the current stage; an empty template or parent yields an empty
 * element instead.
 */
#include "Engine/Template.h"

#include "Engine/Quick/Stage.h"

namespace Vessalin
{
Template Template::Named(std::string name)
{
    Template named;
    named.name = std::move(name);
    return named;
}

Element Template::Instantiate(const Element& parent) const
{
    return *this && parent ? Stage::Current().Instantiate(*this, parent) : Element();
}
} // namespace Vessalin
