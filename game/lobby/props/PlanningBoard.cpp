/*
 * Fills a week planner with a random name for each day and then writes the user's first name over
 * today's. Fill adds the seven rows before it waits for the user's data, so the board is complete
 * in the meantime and today's row exists when it is looked up. Both passes go through SetLabel,
 * which also varies the size, angle and position of the text.
 */
#include "game/lobby/props/PlanningBoard.h"

#include "base/Text.h"
#include "framework/session/IBackendSession.h"
#include "stage/TrainingGlobals.h"
#include "stage/helpers/Utilities.h"

using namespace Engine;

namespace Area
{
namespace
{

constexpr std::size_t kDaysInWeek = 7;

// clang-format off
constexpr std::array<std::string_view, 30> kEnglishNames = {
    "Alice", "Ben", "Chloe", "Daniel", "Ella", "Finn", "Grace", "Harry", "Isla", "Jack",
    "Katie", "Liam", "Megan", "Noah", "Olivia", "Peter", "Quinn", "Ruby", "Simon", "Tess",
    "Una", "Victor", "Wendy", "Adam", "Zoe", "Oscar", "Priya", "Lewis", "Holly", "Owen"};
constexpr std::array<std::string_view, 22> kArabicNames = {
    "أحمد", "محمد", "علي", "عمر", "خالد", "يوسف", "حسن", "سامي", "طارق", "زيد", "كريم",
    "فاطمة", "مريم", "ليلى", "نور", "سارة", "هدى", "رنا", "دينا", "سلمى", "ياسمين", "أمل"};
constexpr std::array<std::string_view, 48> kDutchNames = {
    "Anouk", "Bas", "Bram", "Carlijn", "Daan", "Dirk", "Eline", "Eva", "Femke", "Fleur", "Floris", "Gijs",
    "Hanna", "Ilse", "Iris", "Jasper", "Jeroen", "Joost", "Kees", "Koen", "Lars", "Lieke", "Lotte", "Luuk",
    "Maaike", "Maarten", "Merel", "Mila", "Niels", "Noor", "Pien", "Pieter", "Renske", "Rik", "Roos", "Ruben",
    "Sanne", "Saskia", "Sem", "Sjoerd", "Stijn", "Teun", "Thijs", "Tijmen", "Veerle", "Willem", "Wouter", "Yara"};
// clang-format on

} // namespace

// Ignores case but needs the whole code to match; all other locales get the Dutch names. The spans
// point to constants and so stay valid.
std::span<const std::string_view> PlanningBoard::NamesFor(std::string_view locale)
{
    if (Base::EqualsIgnoreCase(locale, "en_us"))
        return kEnglishNames;
    if (Base::EqualsIgnoreCase(locale, "ar_jo"))
        return kArabicNames;
    return kDutchNames;
}

Base::Routine PlanningBoard::Fill()
{
    const auto& globals = GetWorld().Get<StageFramework::TrainingGlobals>();
    // The screen names the days in this language.
    _days.SetState(std::string(globals.CurrentLocale.Locale));
    _weekNumber.SetText(std::to_string(StageFramework::Utilities::GetWeekOfYear(_today)));
    SetRandomNames(NamesFor(globals.CurrentLocale.Locale));

    // A session can be there before its user data, so both are asked for anew in each frame.
    while (!globals.UserSession() || !globals.UserSession()->UserInfo())
        co_await Base::NextFrame();
    // The format gives 1 for Monday to 7 for Sunday, so a Wednesday is 3 and leads to row 2.
    const int daysSinceMonday = std::stoi(_today.ToString("%u")) - 1;
    // A user without a first name leaves today's label empty.
    SetLabel(_days.Rows().at(daysSinceMonday)->GetEntity().Get<Text>(),
             globals.UserSession()->UserInfo()->FirstName.value_or(""));
}

void PlanningBoard::SetRandomNames(std::span<const std::string_view> names)
{
    std::vector<int> drawn;
    // Draws again on a repeat: 3, 8, 3 keeps only 3 and 8. A list with fewer than seven names
    // would never finish; the shortest here has 22.
    while (drawn.size() < kDaysInWeek)
        if (const int index = GetRandom().Integer(0, static_cast<int>(names.size()));
            std::ranges::count(drawn, index) == 0)
            drawn.push_back(index);
    for (const int index : drawn)
        SetLabel(_days.AddRow<Text>(), names[index]);
}

void PlanningBoard::SetLabel(Text& label, std::string_view employeeName)
{
    label.SetText(std::string(employeeName));
    // The upper bound is left out, as with the indices above, so sizes run from 12 to 17 and the
    // angles below from -14 to 15.
    label.SetFontSize(static_cast<float>(GetRandom().Integer(12, 18)));
    label.SetAngle(static_cast<float>(-GetRandom().Integer(-15, 15)));
    // Adds to the offset the label already has, so today's label, which is set twice, can shift by
    // up to 80 in all.
    label.SetOffset(label.Offset() + Vec2(0, GetRandom().Real(0, 40)));
}

} // namespace Area
