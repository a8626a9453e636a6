#pragma once

#include "Engine/Math.h"

#include <array>

namespace Vessalin
{
/// A soft shadow: an inner rectangle, and a rim with round corners towards which it fades. Here y points down.
struct ShadowMesh
{
    struct Shape
    {
        Vec2 size;
        /// Also the width of the band between the inner rectangle and the rim.
        float cornerRadius = 10;
        /// Of the rim, about the centre.
        float scale = 1.1F;
        Vec2 offset;
    };

    static constexpr int CornerSubdivisions = 3;
    // clang-format off
    static constexpr std::array<std::array<int, 3>, 22> Triangles{{
        {1, 6, 5}, {2, 6, 1}, {6, 11, 8}, {6, 8, 7}, {4, 7, 3}, {4, 3, 0}, {10, 5, 4}, {10, 4, 9}, {5, 6, 4}, {6, 7, 4},
        {2, 12, 6}, {12, 13, 6}, {13, 11, 6},
        {7, 8, 14}, {14, 15, 7}, {15, 3, 7},
        {4, 0, 16}, {16, 17, 4}, {17, 9, 4},
        {5, 10, 18}, {18, 19, 5}, {19, 1, 5},
    }};
    // clang-format on

    static constexpr bool IsInner(int vertex) { return vertex >= 4 && vertex <= 7; }

    explicit ShadowMesh(const Shape& shape);

    std::array<Vec2, 20> vertices;
};
} // namespace Vessalin
