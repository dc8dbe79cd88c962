/*
 * Describes every table: its columns in file order, its keys, its references to other tables and
 * where its files lie. Small builder functions make the columns, MakeSchemas puts them together,
 * and Schemas hands out one shared list. Parse uses the descriptions to check cells, CheckLinks to
 * compare rows, and the emitter to write typed literals. A change to a column here therefore has
 * to go together with the header of its file and the row type in the code.
 */
#include "tools/tables/Schema.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "framework/FwLabel.h"
#include "model/Enums.h"

#include <fmt/core.h>

namespace Tables
{

namespace
{

namespace Model = Zel::Trainer::Backend;

// The name is a view, not a copy, so it must outlive the schemas, as the literals passed here do.
Column Text(std::string_view name)
{
    return {name, Kind::Text};
}

// Cells of this kind are written into the code as they stand, unless the column also names an
// enumeration.
Column Integer(std::string_view name)
{
    return {name, Kind::Integer};
}

// Accepts just the words true and false in small letters, which are valid C++ as they are.
Column Boolean(std::string_view name)
{
    return {name, Kind::Boolean};
}

// Keeps its decimal places: the cell '1.00' is stored as 100 with two places.
Column Decimal(std::string_view name)
{
    return {name, Kind::Decimal};
}

/// The column is named after its type.
template <class Enum>
Column Enumeration(std::string_view name)
{
    // The name is given twice, as the column and as the type that the emitter writes before the
    // member, such as Emotion::. The pointer to the members is what Parse looks a cell up in, so a
    // column of this kind cannot do without it.
    return {name, Kind::Enumeration, false, name, &Base::MembersOf<Enum>()};
}

// Works on a copy, so a shared column can be optional in one table and mandatory in another: the
// category is optional in Labels but not in PoiTargets.
Column Optional(Column column)
{
    column.optional = true;
    return column;
}

/// A table that only lists the members of an enumeration.
Schema ListOf(std::string_view name, const Column& column)
{
    // The one column is also the key, so a member that is listed twice is reported as a duplicate.
    return {name, {column}, {{column.name}}};
}

std::vector<Schema> MakeSchemas()
{
    // Columns that several tables share are made once, so that they have the same name and kind
    // wherever they occur. References depend on that.
    const Column locale = Text("Locale");
    const Column category = Enumeration<Model::Category>("Category");
    const Column characteristic = Enumeration<Model::Characteristic>("Characteristic");
    const Column emotion = Enumeration<Model::Emotion>("Emotion");
    const Column gesture = Enumeration<Model::Gesture>("Gesture");
    const Column motive = Enumeration<Model::Motive>("Motive");
    const Column objective = Enumeration<Model::Objective>("Objective");
    const Column scoreRule = Enumeration<Model::ScoreRule>("ScoreRule");
    const Column tag = Enumeration<Model::Tag>("Tag");
    const Column target = Enumeration<Model::Target>("Target");

    // A reference names its columns once, and the same names are looked up in both tables.
    const Reference toLocale{{"Locale"}, "Locales"};
    // Dialogs has an optional GuestID, and a line without one is not looked up in Guests.
    const Reference toGuest{{"GuestID"}, "Guests"};
    // A menu item may also lack a lesson, but one that is filled in must exist.
    const Reference toLesson{{"Lesson"}, "Lessons"};
    // Cases spells its column CaseID. The reference still works because IndexOf ignores case.
    const Reference toCaseId{{"CaseId"}, "Cases"};
    const Reference toObjective{{"Objective"}, "Objectives"};
    // Both columns count as one value, so a feedback row must name a rule together with the
    // objective that the rule belongs to.
    const Reference toRule{{"ScoreRule", "Objective"}, "ScoreRules"};

    // The order of columns is the order of the cells in the files and of the named fields in the
    // emitted rows, and C++ wants such fields in the order in which the row type declares them. A
    // key list holds one entry per key: {{"CaseID"}, {"Case"}} are two separate keys, while
    // {{"Lesson", "Objective"}} is one key of two columns. Label is written out by hand, as it is
    // an optional integer that becomes an enumeration type.
    return {
        {.name = "Cases",
         .columns = {Integer("CaseID"), Text("Case"), Integer("LocaleID"), locale, Integer("CastingID"),
                     Integer("NumberOfSeeds"), Text("StoreType"), Text("StageType"), Text("CaseType")},
         .keys = {{"CaseID"}, {"Case"}},
         .references = {toLocale}},
        {.name = "Courses",
         .columns = {Text("Course"), Integer("Sequence"), Boolean("CourseCompletedActionMandatory"), locale,
                     Text("Title"), Optional(Text("Intro")), Text("Completed"), Text("Failed"),
                     Optional(Text("CourseCompletedActionUrl")), Optional(Text("CourseCompletedActionText"))},
         .keys = {{"Course"}, {"Sequence"}},
         .references = {toLocale}},
        {.name = "FwLabels",
         .columns = {locale, Enumeration<Kiv::Framework::FwLabel>("FwLabel"), Text("Caption")},
         .keys = {{"FwLabel"}},
         .references = {toLocale}},
        ListOf("Emotions", emotion),
        ListOf("Gestures", gesture),
        {.name = "Guests",
         .columns = {Text("Guest"), Integer("GuestPropertyID"), Integer("GuestID"), Integer("LocaleID"),
                     Text("PersonalName"), Text("Gender"), Integer("Age"), Text("DateOfBirth"), Text("Street"),
                     Text("HouseNumber"), Text("City"), Text("Zipcode"), Text("Country"), Text("PhoneNumber"),
                     Text("Salutation"), Text("Title"), Optional(Text("Personality"))},
         .keys = {{"GuestID"}, {"Guest"}}},
        {.name = "Labels",
         .columns = {Optional(category),
                     {"Label", Kind::Integer, true, "Label"},
                     Optional(Text("Component")),
                     Text("Caption")},
         .keys = {{"Component", "Label"}}},
        {.name = "LessonObjectives",
         .columns = {Text("Lesson"), objective, Decimal("Weight"), Decimal("Threshold")},
         .keys = {{"Lesson", "Objective"}},
         .references = {toLesson, toObjective}},
        {.name = "Lessons",
         .columns = {Text("Lesson"), Text("Case"), Optional(Text("Video")), Optional(Text("Document")),
                     Integer("Sequence")},
         .keys = {{"Lesson"}},
         .references = {{{"Case"}, "Cases"}}},
        {.name = "Locales", .columns = {locale, Text("PlayerGender"), Boolean("IsDefault")}, .keys = {{"Locale"}}},
        {.name = "Menu",
         .columns = {Integer("MenuItemId"), Text("Course"), Optional(Integer("ParentMenuItemId")),
                     Optional(Text("Lesson")), Boolean("Required"), Boolean("Exam"), Boolean("ExamPassRequired"),
                     Optional(Decimal("ExamWeight")), Decimal("ExamThreshold"), Decimal("ObjectivesThreshold"),
                     Integer("Sequence"), locale, Text("Title"), Optional(Text("Intro")), Optional(Text("Completed")),
                     Optional(Text("Failed")), Optional(Text("LessonCompletedActionUrl")),
                     Optional(Text("LessonCompletedActionText")), Boolean("LessonCompletedActionMandatory")},
         .keys = {{"MenuItemId"}, {"Lesson"}, {"Sequence"}},
         .references = {{{"Course"}, "Courses"}, toLesson, toLocale}},
        {.name = "Objectives",
         .columns = {locale, objective, Integer("Sequence"), Text("Title")},
         .keys = {{"Objective"}},
         .references = {toLocale}},
        {.name = "ScoreRules",
         .columns = {objective, Integer("ScoreRuleID"), scoreRule, Decimal("Weight")},
         .keys = {{"ScoreRule"}, {"ScoreRuleID"}},
         .references = {toObjective}},
        {.name = "CoachFeedback",
         .columns = {locale, Text("Tip"), Text("Top"), scoreRule, Decimal("Threshold"), Decimal("PriorityTip"),
                     Decimal("PriorityTop"), objective},
         .keys = {{"ScoreRule"}},
         .references = {toRule, toLocale}},
        {.name = "GuestFeedback",
         .columns = {locale, Integer("GuestID"), Text("Tip"), Text("Top"), scoreRule, Decimal("Threshold"),
                     Decimal("Priority"), objective},
         .keys = {{"GuestID", "ScoreRule"}},
         .references = {toGuest, toRule, toLocale}},
        {.name = "CastingGuests",
         .columns = {Integer("CaseId"), locale, Integer("GuestID"), Integer("Sequence"), motive, target,
                     Optional(characteristic), Integer("SpawnInterval"), Decimal("Patience"), Boolean("CanCompliment")},
         .keys = {{"CaseId", "GuestID"}, {"CaseId", "Sequence"}},
         .references = {toCaseId, toGuest, {{"Target"}, "PoiTargets"}, toLocale}},
        {.name = "CastingTasks",
         .columns = {Integer("CastingID"), Integer("CaseId"), Integer("TaskTypeID"), Text("TaskType"),
                     Integer("Intensity")},
         .references = {toCaseId}},
        {.name = "Dialogs",
         .columns = {locale, Text("DialogAssetId"), Optional(Integer("GuestID")), Text("OptionText"),
                     Text("DialogText"), Optional(gesture), Optional(emotion)},
         .keys = {{"DialogAssetId", "GuestID"}},
         .references = {toGuest, toLocale},
         .path = "content/lines"},
        ListOf("Motives", motive),
        ListOf("Characteristics", characteristic),
        ListOf("Targets", target),
        ListOf("Tags", tag),
        {.name = "DialogTags",
         .columns = {Text("Dialog"), tag},
         .keys = {{"Dialog", "Tag"}},
         .path = "content/DialogTags.tsv"},
        ListOf("Categories", category),
        {.name = "PoiTargets", .columns = {category, target}, .keys = {{"Target"}}},
    };
}

} // namespace

std::string Schema::Path() const
{
    // Without a path of its own a table has one file named after it, so Guests lies in
    // backend/tables/Guests.tsv. The emitter tells backend tables by this prefix. The path of
    // Dialogs is a folder, in which every .tsv file counts.
    return path.empty() ? fmt::format("backend/tables/{}.tsv", name) : std::string(path);
}

std::size_t Schema::IndexOf(std::string_view column) const
{
    for (std::size_t index = 0; index < columns.size(); ++index)
    {
        // Ignoring case is what lets CaseId find the column CaseID. Two columns of one table must
        // therefore differ in more than case, or the second would not be found.
        if (Base::EqualsIgnoreCase(columns[index].name, column))
            return index;
    }
    // Throws instead of returning a special index, so callers can use the result without testing
    // it.
    throw Base::MissingItemError(fmt::format("The table {} has no column {}", name, column));
}

const std::vector<Schema>& Schemas()
{
    // Built on the first call and not changed after that. The tables keep pointers to these
    // schemas, so the list has to stay in place for as long as a database is used.
    static const std::vector<Schema> schemas = MakeSchemas();
    return schemas;
}

} // namespace Tables
