/*
 * Reads and writes the properties of a QObject by name, converting between the engine's
 * PropertyValue and Qt's QVariant. Both directions look the property up with PropertyOf, which
 * logs a missing one, and then visit the PropertyValue to pick the conversion for the type that it
 * holds. Describe and IdOf name the object in the messages.
 */
#include "Engine/Quick/Properties.h"

#include "Engine/Log.h"
#include "Engine/Quick/Convert.h"

#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>

namespace Vessalin
{
namespace
{
using Texts = std::vector<std::string>;

template <class T>
QVariant ToVariant(const T& value)
{
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Color>)
        return ToQt(value);
    else if constexpr (std::is_same_v<T, Texts>)
    {
        QStringList texts;
        for (const auto& text : value)
            texts.append(ToQt(text));
        return texts;
    }
    else
        return QVariant::fromValue(value);
}

// A Sprite can come from a property that holds text, which then counts as the sprite's name. Where
// Qt knows no conversion, value<T>() gives a default T and nothing is logged.
template <class T>
T FromVariant(const QVariant& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return value.toString().toStdString();
    else if constexpr (std::is_same_v<T, Color>)
        return FromQt(value.value<QColor>());
    else if constexpr (std::is_same_v<T, Texts>)
    {
        Texts texts;
        for (const auto& text : value.toStringList())
            texts.push_back(text.toStdString());
        return texts;
    }
    else if constexpr (std::is_same_v<T, Sprite>)
        return value.typeId() == QMetaType::QString ? Sprite::Named(value.toString().toStdString()) : value.value<T>();
    else
        return value.value<T>();
}

QMetaProperty PropertyOf(const QObject& object, const char* name)
{
    // An unknown name has the index -1, which gives an invalid QMetaProperty; callers must check
    // for it.
    const auto property = object.metaObject()->property(object.metaObject()->indexOfProperty(name));
    if (!property.isValid())
        Log::Defect("{} has no property '{}'", Describe(object), name);
    return property;
}
} // namespace

void WriteProperty(QObject& object, const char* name, const PropertyValue& value)
{
    const auto property = PropertyOf(object, name);
    const auto variant = std::visit([](const auto& held) { return ToVariant(held); }, value);
    // PropertyOf has logged a missing property already, so this message is left for a value that
    // the property refuses.
    if (property.isValid() && !property.write(&object, variant))
        Log::Defect("{} does not take a {} as '{}'", Describe(object), variant.typeName(), name);
}

PropertyValue ReadProperty(const QObject& object, const char* name, const PropertyValue& empty)
{
    const auto property = PropertyOf(object, name);
    if (!property.isValid())
        return empty;
    // Here `empty` only supplies the type: if it holds a std::string, a property with the number 5
    // is read as "5".
    return std::visit([&]<class T>(const T&) { return PropertyValue(FromVariant<T>(property.read(&object))); }, empty);
}

std::string Describe(const QObject& object)
{
    return fmt::format("{} ({})", IdOf(object).toStdString(), object.metaObject()->className());
}

QString IdOf(const QObject& object)
{
    // Null for an object that QML did not make; its objectName is then the answer, even when
    // empty.
    const auto* context = qmlContext(&object);
    if (!object.objectName().isEmpty() || !context)
        return object.objectName();
    return context->nameForObject(&object);
}
} // namespace Vessalin
