/*
 * Compares five vertices of a shadow mesh with their expected places, to within a hundredth of a
 * unit.
 */
#include "Engine/ShadowMesh.h"

#include <gtest/gtest.h>

namespace Vessalin
{
TEST(ShadowMesh, ShiftsAllAndScalesOnlyTheRim)
{
    const ShadowMesh mesh({.size = {200, 100}, .cornerRadius = 10, .scale = 2, .offset = {3, 4}});
    // Vertices 5 and 7 are only shifted: less the offset (3, 4) they lie at (5, 5) and (195, 95),
    // 5 inside opposite corners.
    const std::pair<int, Vec2> expected[] = {
        {5, {8, 9}}, {7, {198, 99}}, {1, {-84, -52}}, {12, {306, -49.32F}}, {17, {-101.32F, 158}},
    };
    for (const auto& [vertex, place] : expected)
        EXPECT_LT((mesh.vertices[vertex] - place).Length(), 0.01F) << vertex;
}
} // namespace Vessalin
