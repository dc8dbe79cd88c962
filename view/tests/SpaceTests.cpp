#include "view/scene/Space.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

TEST(Space, ATurnedThingPointsWhereTheEngineSaysAboutAnyAxes)
{
    // A turn about one axis alone hides a conversion that mixes the axes up or flips each on its own.
    const Vec3 turns[] = {{15, 0, 0}, {0, 25, 0}, {0, 0, 30}, {15, 25, 0}, {15, -30, 10}, {30, 0, 20}, {80, 170, -45}};
    const Vec3 directions[] = {kRight, kUp, kForward, {0.3f, -0.7f, 0.2f}};
    for (const Vec3 turn : turns)
        for (const Vec3 direction : directions)
        {
            const Quat rotation = FromEuler(turn);
            const QVector3D expected = View::ToQt(rotation * direction);
            const QVector3D seen = View::ToQt(rotation).rotatedVector(View::ToQt(direction));
            EXPECT_LT((seen - expected).length(), 1e-5f)
                << "turned " << turn.x << ", " << turn.y << ", " << turn.z << ", pointing " << direction.x << ", "
                << direction.y << ", " << direction.z;
        }
}

} // namespace
