/*
 * Builds each product as held in a hand and at the three shelf levels, and holds the coarser
 * models to a triangle limit and to roughly the size of the first.
 */
#include "tools/bake/products/Catalogue.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace Bake
{
namespace
{

Kit::vec3 SizeOf(const Kit::Assembly& thing)
{
    Kit::Bounds bounds;
    for (const Kit::Part& part : thing.parts)
        bounds.Add(part.mesh);
    return bounds.Size();
}

TEST(Catalogue, EveryProductKeepsItsSizeAndGetsCheapWithDistance)
{
    // Lettering needs Qt's fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform when the application is constructed, so the variable must be set by
    // now.
    int argumentCount = 0;
    const QGuiApplication painter(argumentCount, nullptr);

    // One limit for each of kShelfTolerances, in the same order.
    constexpr size_t kMostTriangles[] = {1300, 330, 100};
    const Catalogue catalogue;
    ASSERT_EQ(catalogue.Entries().size(), 50u);
    for (const ProductEntry& entry : catalogue.Entries())
    {
        // The diagonal in metres. A 30 cm product that missed its scaling would measure 30 and
        // fail.
        const float length = glm::length(SizeOf(catalogue.Build(entry, 0, kHeldTolerance)));
        EXPECT_TRUE(length > 0.1f && length < 2) << entry.target << " measures " << length << " m";
        for (size_t level = 0; level < kShelfTolerances.size(); ++level)
        {
            // Levels take colours 1 to 3, so that more than the first colour gets built where a
            // product has more.
            const Kit::Assembly product = catalogue.Build(entry, level + 1, kShelfTolerances[level]);
            size_t triangles = 0;
            for (const Kit::Part& part : product.parts)
                triangles += part.mesh.size();
            EXPECT_LE(triangles, kMostTriangles[level]) << entry.target << " at level " << level;
            // A diagonal of 0.3 may come out between 0.2 and 0.4, since coarse models lose small
            // parts.
            EXPECT_NEAR(glm::length(SizeOf(product)), length, length / 3) << entry.target << " at level " << level;
        }
    }
}

} // namespace
} // namespace Bake
