#pragma once

#include "Engine/Element.h"

#include <QObject>

namespace Vessalin
{
void WriteProperty(QObject& object, const char* name, const PropertyValue& value);
/// Reads the property as the type that `empty` holds; `empty` itself when there is no such property.
PropertyValue ReadProperty(const QObject& object, const char* name, const PropertyValue& empty);
/// Such as "okButton (Button)", for diagnostics.
std::string Describe(const QObject& object);
/// The id that the object has in the file that declares it, unless its `objectName` gives another.
QString IdOf(const QObject& object);
} // namespace Vessalin
