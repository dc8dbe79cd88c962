#pragma once

#include "engine/render/Model.h"
#include "tools/bake/kit/Value.h"

namespace Bake::Kit
{

using Picture = std::shared_ptr<const Engine::Pixels>;

/// One solid, in the space of its node.
struct Part
{
    Mesh mesh;
    int node = 0;
    Picture picture;      ///< May be none.
    bool repeats = false; ///< The picture is a texture that tiles, not one laid over the solid once.
    bool flat = false;    ///< Made of a few large faces, as a light map likes.
    Arguments style;      ///< What it inherited, such as `glow` or `twoSided`.
};

struct Node
{
    std::string name;
    int parent = -1;
    mat4 local{1};
    mat4 world{1};
    Arguments properties;
    std::string where;
};

/// A statement that the kit leaves to its user, such as a lamp or a collider.
struct Note
{
    std::string command;
    Arguments arguments;
    Arguments style;
    int node = 0;
    mat4 local{1}; ///< Relative to its node.
    std::string where;
};

/// What running a shape has made. Node 0 is the root, and parents come before their children.
struct Assembly
{
    std::vector<Node> nodes;
    std::vector<Part> parts;
    std::vector<Note> notes;

    [[nodiscard]] mat4 WorldOf(const Note& note) const { return nodes[note.node].world * note.local; }
};

} // namespace Bake::Kit
