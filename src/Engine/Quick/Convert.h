/*
 * Converts UTF-8 text to Qt's strings and colours both ways, clamping channels to 0..1 on the way
 * to Qt but not back.
 */
#pragma once

#include "Engine/Math.h"

#include <QColor>
#include <QString>

#include <string_view>

namespace Vessalin
{
inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(Color color)
{
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}

inline Color FromQt(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}
} // namespace Vessalin
