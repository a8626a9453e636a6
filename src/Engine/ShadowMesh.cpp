/*
 * Computes the vertices in the order that the Triangles table expects: 4 to 7 are the inner
 * rectangle, 0 to 3 and 8 to 11 the ends of the rim's straight edges, and 12 to 19 its round
 * corners.
 */
#include "Engine/ShadowMesh.h"

#include <cmath>

namespace Vessalin
{
ShadowMesh::ShadowMesh(const Shape& shape)
{
    const float half = shape.cornerRadius / 2;
    const auto [width, height] = shape.size;
    // clang-format off
    vertices = {{
        {half, height + half}, {half, -half}, {width - half, -half}, {width - half, height + half},
        {half, height - half}, {half, half}, {width - half, half}, {width - half, height - half},
        {width + half, height - half}, {-half, height - half}, {-half, half}, {width + half, half},
    }};
    // clang-format on

    int next = 12;
    float angle = 0;
    // Clockwise from the top right, as the angle runs on from corner to corner. Each adds points
    // at 30 and 60 degrees into its quarter, and 12 + 4 * 2 fills the array.
    for (const int corner : {6, 7, 4, 5})
    {
        for (int step = 1; step <= CornerSubdivisions; ++step)
        {
            angle += Pi / 2 / CornerSubdivisions;
            if (step < CornerSubdivisions) // The last step ends where a straight edge begins.
                vertices[next++] = vertices[corner] + Vec2{std::sin(angle), -std::cos(angle)} * shape.cornerRadius;
        }
    }

    const auto centre = shape.size * 0.5F;
    for (int index = 0; auto& vertex : vertices)
    {
        vertex = vertex + shape.offset;
        if (!IsInner(index++))
            vertex = centre + (vertex - centre) * shape.scale;
    }
}
} // namespace Vessalin
