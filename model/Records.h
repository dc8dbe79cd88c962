#pragma once

#include "model/Enums.h"

#include <optional>
#include <string>

namespace Zel::Trainer::Backend
{

/// One guest of a lesson's cast.
struct GuestPm
{
    /// Keys the guest's reactions and feedback. Never 0 for a real guest.
    int GuestId = 0;
    /// The first name, which also names the model and voice bundles.
    std::string Guest;
    std::string PersonalName;
    /// Seconds of unpaused game time before the guest comes in.
    int SpawnInterval = 0;
    Backend::Motive Motive{};
    /// The product that the guest wants.
    Backend::Target Target{};
    std::optional<Backend::Characteristic> Characteristic;
    std::optional<std::string> Personality;
    /// A factor on the guest's searching and decision times.
    float Patience = 0;
    /// "formal" or "informal".
    std::string Salutation;
    /// "mr", "mrs", "youngman" or "younglady".
    std::string Title;
    /// "male" or "female". It only chooses between dialog lines: looks and voice follow `Title`.
    std::string Gender;
    /// Whether the guest can be paid a compliment.
    bool CanComplement = false;
};

struct ProductPm
{
    Backend::Category Category{};
    Target Product{};
};

/// A side task of a lesson.
struct TaskPm
{
    /// 1 is ordering products, 2 is cleaning.
    int TaskTypeId = 0;
    std::string TaskType;
    int Intensity = 0;
};

} // namespace Zel::Trainer::Backend
