#pragma once

#include "engine/animation/Clip.h"

namespace Engine
{

/// When a layer plays a clip.
struct MotionState
{
    enum class Start
    {
        Always, ///< From a random moment on, so that no two people move in step.
        While,  ///< As long as the parameter is set.
        On,     ///< Once, when the parameter is triggered.
        By      ///< The parameter is the clip's time.
    };

    int clip = 0;
    Start start = Start::Always;
    int parameter = -1;
    int weightParameter = -1;
    float fadeSeconds = 0.3f;
};

/// Plays one state at a time and fades between them: a triggered one, else the first that applies.
struct MotionLayer
{
    std::string name;
    std::vector<MotionState> states;
};

/// All that an `Animator` can play, and the rules for when. The text form is described in docs/people.md.
struct Motions
{
    /// Throws `Base::InvalidArgumentError`, naming the line, when the text is malformed.
    [[nodiscard]] static Motions Parse(std::string_view text);

    /// Throws `Base::MissingItemError`.
    [[nodiscard]] const Clip& ClipNamed(std::string_view name) const;

    /// The first six are set by the animator itself, from its `Gait`.
    std::vector<std::string> parameters{"StepCycle", "Stride", "Stepping", "Standing", "IK_FootLeft", "IK_FootRight"};
    std::vector<Clip> clips;
    std::vector<MotionLayer> layers; ///< From the bottom up.
};

} // namespace Engine
