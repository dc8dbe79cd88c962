#pragma once

#include "engine/render/Model.h"

#include <fstream>

/// Makes people from their descriptions in assets/people. See docs/people.md.
namespace Bake::People
{

using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

inline constexpr const char* kPackage = "build/packages/people";

/// A mesh of the human package, turned into the engine's space and units: the body, or something that fits on it.
struct SourceMesh
{
    struct Corner
    {
        int vertex = 0;
        int uv = 0;
    };
    struct Influence
    {
        int bone = 0;
        float weight = 0;
    };
    /// Ties a vertex to three of the body's.
    struct Tie
    {
        std::array<int, 3> vertices{};
        Vec3 weights{0};
        Vec3 offset{0};
    };
    struct Bone
    {
        std::string name;
        int parent = -1;
        std::vector<int> vertices; ///< Its joint lies at their mean.
    };

    [[nodiscard]] static SourceMesh Body();
    /// `folder` is such as "hair/bob01".
    [[nodiscard]] static SourceMesh Fitting(const std::string& folder);

    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<std::array<Corner, 3>> triangles;
    std::vector<std::vector<Influence>> influences; ///< For each vertex.
    std::vector<Bone> bones;                        ///< Only the body has them.
    std::vector<Tie> ties;                          ///< Only a fitting has them.
    std::vector<bool> hides;                        ///< For each vertex of the body; may be empty.
    std::string picture;                            ///< The path of its texture.
};

/// The path of a skin's texture, by a name such as "young_african_female".
[[nodiscard]] std::string SkinPicture(const std::string& name);

/// The package's ways to reshape the body.
class Targets
{
public:
    Targets();

    /// `name` is such as "nose/nose-point-up". A "?" in it stands for both sides, "l" and "r" or "left" and "right".
    void Apply(const std::string& name, float weight, std::vector<Vec3>& body);

private:
    std::vector<std::string> _names; ///< In the order of the file.
    std::ifstream _file;
};

} // namespace Bake::People
