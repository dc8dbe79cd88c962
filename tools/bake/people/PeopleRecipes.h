#pragma once

#include "tools/bake/core/Recipe.h"

namespace Bake
{

struct CastMember
{
    std::string name;
    std::string recipe;
    std::string bundle; ///< It holds the model `name` + "_Prefab".
    bool isStaff = false;
};

/// Everybody who has a file in assets/people/cast.
[[nodiscard]] std::vector<CastMember> ListCast();

/// A recipe for each of the cast, and "people/items" for what they carry in.
void AddPeopleRecipes(Recipes& recipes);

} // namespace Bake
