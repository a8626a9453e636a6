#include "Engine/Quick/Carries.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>

namespace Vessalin
{
namespace
{
QList<QPointer<Carries>> unclaimed;

QObject* ObjectProperty(const QObject* holder, const char* name)
{
    return holder ? holder->property(name).value<QObject*>() : nullptr;
}
} // namespace

QList<Carries*> Carries::TakeNew()
{
    QList<Carries*> made;
    for (const auto& carries : std::exchange(unclaimed, {}))
        if (carries)
            made.append(carries);
    return made;
}

QObject* Carries::Lookup(const char* id) const
{
    if (auto* named = ObjectProperty(this, id))
        return named;

    // A file whose root is another template adds its ids to those of that template.
    const auto* own = qmlContext(this);
    for (const auto* context = own; context; context = context->parentContext())
    {
        if (context != own && context->contextObject() != own->contextObject())
            break;
        if (auto* named = context->objectForName(id))
            return named;
    }
    return ObjectProperty(Carrier(), id);
}

void Carries::classBegin()
{
    // Read now: an element that hands its children to an inner one becomes another parent later.
    carrier = qobject_cast<QQuickItem*>(parent());
    unclaimed.append(this);
}
} // namespace Vessalin
