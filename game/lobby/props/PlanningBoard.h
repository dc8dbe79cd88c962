#pragma once

#include "base/DateTime.h"
#include "engine/ui/Widgets.h"

#include <span>

namespace Area
{

/// The staff rota: this week, with a made-up colleague on each day and the trainee on today.
class PlanningBoard final : public Engine::Component
{
public:
    /// `screen` is an empty canvas of the screen "Rota".
    PlanningBoard(Engine::Canvas& screen, Base::DateTime today)
        : _today(today), _weekNumber(screen.Add<Engine::Text>("week")), _days(screen.Add<Engine::List>("days"))
    {
    }

    /// The first names that go with a locale such as "en_US".
    [[nodiscard]] static std::span<const std::string_view> NamesFor(std::string_view locale);

    void OnStart() override { StartRoutine(Fill()); }

private:
    Base::Routine Fill();
    void SetRandomNames(std::span<const std::string_view> names);
    /// Writes a name as if by hand: each time in another size, a little askew and further down.
    void SetLabel(Engine::Text& label, std::string_view employeeName);

    Base::DateTime _today;
    Engine::Text& _weekNumber;
    /// From Monday on.
    Engine::List& _days;
};

} // namespace Area
