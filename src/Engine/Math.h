#pragma once

namespace Vessalin
{
constexpr float Pi = 3.14159265358979F;

/// A point or a size in canvas units; y points up.
struct Vec2
{
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const;
    /// Counter-clockwise from the x axis.
    float Degrees() const;
};

/// A rectangle given by its lower left corner.
struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Rect&) const = default;
};

/// Four channels from 0 to 1; opaque white unless said otherwise.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr float Clamp01(float value)
{
    if (value > 1)
        return 1;
    return value > 0 ? value : 0;
}

/// All three clamp `t` to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Eases 0..1 in and out.
constexpr float SmoothStep(float t)
{
    const float p = Clamp01(t);
    return p * p * (3 - 2 * p);
}

/// The nearest integer, halves going to the even neighbour. Saturates, and reads "not a number" as 0.
int RoundHalfEven(double value);

/// Narrows a sum or product of outside numbers without overflowing.
int Saturate(long long value);
} // namespace Vessalin
