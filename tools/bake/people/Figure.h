#pragma once

#include "tools/bake/people/Description.h"
#include "tools/bake/people/Piece.h"

namespace Bake::People
{

/// A person's bare build, with its expressions, standing in its shoes on y = 0. All else is fitted to it.
class Figure
{
public:
    Figure(const Description& description, const SourceMesh& shoes);

    /// The whole surface of the body.
    [[nodiscard]] Piece Skin() const { return Fit(_source); }
    [[nodiscard]] Piece Fit(const SourceMesh& mesh) const;

    [[nodiscard]] Vec3 Joint(Engine::Bone bone) const;
    /// Between the lips.
    [[nodiscard]] Vec3 Mouth() const;

private:
    void Shape(const Description& description, Targets& targets);
    void AddExpressions(const Description& description, Targets& targets);
    [[nodiscard]] std::vector<Vec3> Positions(const SourceMesh& mesh, const std::vector<Vec3>& body) const;
    [[nodiscard]] Vec3 SourceJoint(std::string_view name) const;
    [[nodiscard]] bool IsAtOrBelow(int bone, std::string_view name) const;
    [[nodiscard]] Engine::Bone BoneFor(int sourceBone) const;

    SourceMesh _source;
    std::vector<Vec3> _body;
    std::vector<std::vector<Vec3>> _expressions; ///< The body in each `FaceShape`, before the jaw turns.
};

} // namespace Bake::People
