/*
 * Turns the flat course tables into a menu tree that the repository keeps as its own list of
 * courses. The constructor sorts the course rows and hands them one by one to `TreeBuilder`, which
 * goes down from each course through its topics to its lessons. Cases are looked up while the tree
 * is built, so a table error or a failed lookup surfaces as an exception during construction and
 * not when the menu is read. In development, a generated course with one lesson for each case and
 * seed is put in front.
 */
#include "framework/catalogue/LessonRepository.h"

#include "base/Errors.h"
#include "framework/helpers/ListExtensions.h"
#include "framework/randoms/PseudoRandomProviderFactory.h"

#include <fmt/core.h>

namespace Kiv::Framework
{
namespace
{

using CaseList = std::vector<std::shared_ptr<const ICaseDefinition>>;

/// The tables are constants that every game in the process shares, so it is a list of pointers that gets sorted.
template <typename Row>
std::vector<const Row*> InDisplayOrder(std::span<const Row> table)
{
    // The pointers lead into `table`, so its rows must stay in place for as long as the result is
    // used.
    std::vector<const Row*> rows;
    for (const Row& row : table)
        rows.push_back(&row);
    ListExtensions::InsertionSort(rows, [](const Row* a, const Row* b) { return a->Sequence <=> b->Sequence; });
    return rows;
}

// Works on pointers and references into the tables and the case repository, so it must not outlive
// them. The finished courses hold copies of the texts and shared pointers to the cases.
class TreeBuilder
{
public:
    TreeBuilder(const ICourseConfig& database, const ICaseDefinitionBaseRepository& cases)
        : _menuRows(InDisplayOrder(database.Menu())), _lessonRows(database.Lessons()), _cases(cases)
    {
    }

    [[nodiscard]] DbMenuCourse BuildCourse(const ICoursesRow& row) const
    {
        DbMenuCourse course;
        course.Id = row.Course;
        course.Title = row.Title;
        course.IntroDescription = row.Intro.value_or("");
        course.FailedDescription = row.Failed;
        course.PassedDescription = row.Completed;
        course.CourseCompletedActionText = row.CourseCompletedActionText;
        course.CourseCompletedActionUrl = row.CourseCompletedActionUrl;
        course.CourseCompletedActionMandatory = row.CourseCompletedActionMandatory;
        // No parent selects the rows at the top of the course.
        course.Items = BuildItems(row.Course, std::nullopt, 0);
        return course;
    }

private:
    // Gathers the rows directly below `parent` and calls itself for each topic among them. Every
    // call goes through the whole menu table; as that is already sorted, picking rows from it
    // keeps each level in display order.
    [[nodiscard]] DbMenuItems BuildItems(std::string_view course, std::optional<int> parent, std::size_t depth) const
    {
        // A chain of different topics cannot be longer than the table. With 3 rows nested in each
        // other the calls reach depth 3, where nothing more is found; depth 4 means that some row
        // came up twice. Without this check such a topic would recurse without end.
        if (depth > _menuRows.size())
            throw Base::InvalidArgumentError(fmt::format("LessonRepository: a topic of {} contains itself.", course));

        DbMenuItems items;
        for (const IMenuRow* row : _menuRows)
        {
            // The course is compared as well as the parent, so two courses may use the same item
            // ids.
            if (row->Course != course || row->ParentMenuItemId != parent)
                continue;
            // A row that names a lesson is a leaf: its own id is not followed further down.
            if (row->Lesson)
            {
                items.Items.push_back(BuildLesson(*row));
                continue;
            }
            auto topic = std::make_shared<DbMenuTopic>();
            topic->Title = row->Title;
            topic->Items = BuildItems(course, row->MenuItemId, depth + 1);
            items.Items.push_back(std::move(topic));
        }
        return items;
    }

    // The row must name a lesson, because `row.Lesson` is dereferenced unchecked; `BuildItems`
    // tests that first.
    [[nodiscard]] std::shared_ptr<Lesson> BuildLesson(const IMenuRow& row) const
    {
        auto lesson = std::make_shared<Lesson>();
        lesson->Id = *row.Lesson;
        lesson->Title = row.Title;
        lesson->IntroDescription = row.Intro.value_or("");
        lesson->FailedDescription = row.Failed.value_or("");
        lesson->PassedDescription = row.Completed.value_or("");
        lesson->LessonCompletedActionText = row.LessonCompletedActionText;
        lesson->LessonCompletedActionUrl = row.LessonCompletedActionUrl;
        lesson->LessonCompletedActionMandatory = row.LessonCompletedActionMandatory;
        lesson->Course = row.Course;
        lesson->Exam = row.Exam;
        lesson->Cases = FindCases(lesson->Id);
        return lesson;
    }

    // The first column that is filled in on all rows of the lesson decides its kind, in the order
    // case, video, document. If one of two rows lacks a case but both have a video, the lesson
    // gets a single case, looked up by the lesson's own id.
    [[nodiscard]] CaseList FindCases(std::string_view lesson) const
    {
        // Rows of other lessons pass at once, so a lesson without any rows passes the first test
        // and ends up with an empty case list. The wrapping in an optional lets plain and optional
        // columns share this test, with an absent text counting as empty.
        const auto allRowsHave = [&](auto column) {
            return std::ranges::all_of(_lessonRows, [&](const ILessonsRow& row) {
                return row.Lesson != lesson || !std::optional<std::string_view>(row.*column).value_or("").empty();
            });
        };

        CaseList cases;
        if (allRowsHave(&ILessonsRow::Case))
        {
            // One case for each row, in table order; a case that is listed twice appears twice.
            for (const ILessonsRow& row : _lessonRows)
                if (row.Lesson == lesson)
                    cases.push_back(_cases.GetById(row.Case));
        }
        else if (allRowsHave(&ILessonsRow::Video))
            cases.push_back(_cases.GetById(lesson, true));
        else if (allRowsHave(&ILessonsRow::Document))
            throw Base::NotImplementedError("LessonRepository: document case not supported.");
        else
            throw Base::InvalidArgumentError("");
        return cases;
    }

    // Sorted once for all courses together.
    std::vector<const IMenuRow*> _menuRows;
    // Left in table order, which sets the order of the cases within a lesson.
    std::span<const ILessonsRow> _lessonRows;
    const ICaseDefinitionBaseRepository& _cases;
};

// The name serves as both id and title, so callers must pass a different one for each lesson they
// want to tell apart.
std::shared_ptr<Lesson> CreateDebugLesson(const std::string& name, const std::string& description, int seed,
                                          std::shared_ptr<const ICaseDefinition> definition)
{
    auto lesson = std::make_shared<Lesson>();
    lesson->Id = lesson->Title = name;
    lesson->IntroDescription = lesson->FailedDescription = description;
    lesson->LessonCompletedActionText = lesson->LessonCompletedActionUrl = "";
    lesson->Course = DevelopmentGlobals::DevelopmentCourseName;
    lesson->SeedOverride = seed;
    lesson->Cases.push_back(std::move(definition));
    return lesson;
}

// Lists the named development cases first, with seed 1, then all cases the repository enumerates,
// one lesson for each of their seeds.
DbMenuCourse CreateDebugCourse(const ICaseDefinitionBaseRepository& cases,
                               const std::vector<std::string>& developmentCases)
{
    DbMenuCourse course;
    course.Id = DevelopmentGlobals::DevelopmentCourseName;
    course.Title = course.IntroDescription = course.FailedDescription = "Development";
    course.PassedDescription = "Separate cases";
    course.CourseCompletedActionText = course.CourseCompletedActionUrl = "";

    for (const std::string& name : developmentCases)
        course.Items.Items.push_back(CreateDebugLesson(name, "", 1, cases.GetById(name, true)));

    PseudoRandomProviderFactory pools(std::make_shared<PseudoRandomProvider>(0));
    for (const std::string& id : cases.Ids())
    {
        const auto definition = cases.GetById(id);
        // Tested before the dereference below. One listed id without a definition stops the whole
        // repository from being constructed.
        if (!definition)
            throw Base::MissingItemError("Can't find case with id: " + id);
        for (const int seed : pools.GetSeeds(*definition))
        {
            // The seed keeps the lessons of one case apart: seeds 1 and 2 of a case "a" become "a
            // 1" and "a 2".
            const std::string name = fmt::format("{} {}", id, seed);
            course.Items.Items.push_back(CreateDebugLesson(name, name, seed, definition));
        }
    }
    return course;
}

} // namespace

LessonRepository::LessonRepository(const ICourseConfig& database,
                                   const ICaseDefinitionBaseRepository& caseDefinitionRepository, bool isDevelopment,
                                   const std::vector<std::string>& developmentCases)
{
    if (isDevelopment)
        _menu.push_back(CreateDebugCourse(caseDefinitionRepository, developmentCases));
    // One builder serves all courses, so the menu table is sorted only once.
    const TreeBuilder builder(database, caseDefinitionRepository);
    for (const ICoursesRow* row : InDisplayOrder(database.Courses()))
        _menu.push_back(builder.BuildCourse(*row));
}

} // namespace Kiv::Framework
