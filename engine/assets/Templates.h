#pragma once

#include "engine/scene/World.h"

#include <map>

namespace Engine
{

/// The service that knows the templates that are asked for by bundle and name.
/// A bundle holds no code, so its templates are defined here, and take their models from `Bundles::Get`.
class Templates
{
public:
    struct Definition
    {
        Template build;
        bool needsBundle = true;
    };

    /// The bundle is loaded before `build` runs.
    void Define(const std::string& bundle, const std::string& name, Template build)
    {
        _definitions[{bundle, name}] = {std::move(build), true};
    }
    /// For a template that is code alone, so that its bundle need not exist.
    void DefineBuiltIn(const std::string& bundle, const std::string& name, Template build)
    {
        _definitions[{bundle, name}] = {std::move(build), false};
    }

    [[nodiscard]] const Definition* Find(const std::string& bundle, const std::string& name) const
    {
        const auto found = _definitions.find({bundle, name});
        return found == _definitions.end() ? nullptr : &found->second;
    }

private:
    std::map<std::pair<std::string, std::string>, Definition> _definitions;
};

} // namespace Engine
