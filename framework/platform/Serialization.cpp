/*
 * Turns records into JSON and back from one table of layouts, so both directions share the same
 * member names. Each `RECORD` line makes a `Layout` whose `Visit` hands the listed members to a
 * visitor: a lambda in `ToJson` that writes them, or a `FieldReader` that looks them up and fills
 * them. `ToJson` and `FromJson` choose a branch by the value's type at compile time and call
 * themselves for members and items. `JsonForm` is the way in, and the instantiations at the end
 * fix which records it serves.
 */
#include "framework/platform/Serialization.h"

#include "base/Text.h"
#include "framework/clients/AccountMessages.h"
#include "framework/clients/UsageLog.h"

#include <type_traits>

namespace Kiv::Framework
{
namespace
{

using Base::Json;

/// A record's name, and its members in the order in which they are written.
template <typename Record>
struct Layout;

// The members arrive as calls joined by commas. Inside the parentheses these are comma operators,
// so they run from left to right and the listed order becomes the written order. `record` is const
// when writing and mutable when reading, so one `Visit` serves both.
#define RECORD(Type, ...)                                                                                              \
    template <>                                                                                                        \
    struct Layout<Type>                                                                                                \
    {                                                                                                                  \
        static constexpr std::string_view kName = #Type;                                                               \
        static void Visit(auto& record, auto visit) { (__VA_ARGS__); }                                                 \
    };
// Works only inside `RECORD`, because it uses the `record` and `visit` parameters of `Visit`. The
// member's name is also its JSON name, so renaming a member changes the stored and sent format.
#define FIELD(name) visit(#name, record.name)
// Calls a method instead of naming a field. A result returned by value is a temporary, which
// selects the overload of `FieldReader` that does nothing.
#define COMPUTED(name) visit(#name, record.name())

// The stored record.
RECORD(Status, FIELD(CompletionStatus), FIELD(SuccessStatus))
RECORD(UserInfo, FIELD(FirstName), FIELD(Prefix), FIELD(LastName))
RECORD(ObjectiveData, FIELD(Id), FIELD(Description), FIELD(Score))
RECORD(FeedbackLineData, FIELD(Id), FIELD(Score), FIELD(Feedback), FIELD(Type))
RECORD(LessonData, FIELD(Id), FIELD(Course), FIELD(Status), FIELD(Objectives), FIELD(GuestFeedback),
       FIELD(CoachFeedback), FIELD(Completed))
RECORD(CourseDataLocal, FIELD(Id), FIELD(Lessons), FIELD(Progress), FIELD(Score), FIELD(Status), FIELD(CourseType),
       FIELD(Title), FIELD(IconName), FIELD(CategoryId), FIELD(Sequence))
RECORD(CoursesDataLocal, FIELD(UserInfo), FIELD(CourseData))
RECORD(UserData, FIELD(Name), FIELD(Password), FIELD(Modified), FIELD(CoursesData), COMPUTED(Courses))
RECORD(Data, FIELD(Version), FIELD(ActiveUser), FIELD(Users), FIELD(ActiveModus), FIELD(LastStartedVersionNumber),
       FIELD(QualityLevel), FIELD(IsQualitySet))

// The hub.
RECORD(Credentials, FIELD(Username), FIELD(Password))
RECORD(LessonDataMessage, FIELD(Id), FIELD(Status), FIELD(Objectives), FIELD(GuestFeedback), FIELD(CoachFeedback),
       FIELD(Completed))
RECORD(CourseDataMessage, FIELD(Id), FIELD(Progress), FIELD(Lessons), FIELD(Objectives), FIELD(Status),
       FIELD(AuthenticationStatus), FIELD(Score))
RECORD(CoursesDataMessage, FIELD(UserInfo), FIELD(CourseData), FIELD(Status), FIELD(AuthenticationStatus))
RECORD(GetRequest, FIELD(Credentials))
RECORD(PostRequest, FIELD(Credentials), FIELD(Courses))
RECORD(VersionInfo, FIELD(Latest), FIELD(SuggestFrom))

// The account services.
RECORD(ManagerRequest, FIELD(UserName), FIELD(Password))
RECORD(StudentRequest, FIELD(OfficialCode), FIELD(Email), FIELD(Username), FIELD(Password), FIELD(FirstName),
       FIELD(Prefix), FIELD(LastName), FIELD(LeaderId), FIELD(LocationId), FIELD(LanguageId), FIELD(RoleId),
       FIELD(GroupId), FIELD(GenderId))
RECORD(PasswordLostRequest, FIELD(Username), FIELD(Email), FIELD(EmailTemplateName), FIELD(EmailSubject))
RECORD(NewPasswordRequest, FIELD(Credentials), FIELD(NewPassword))
RECORD(PrefsDto, FIELD(Username), FIELD(Properties))
RECORD(CourseMessage, FIELD(CourseName))
RECORD(GroupMessage, FIELD(GroupId), FIELD(GroupName))
RECORD(DataForRegistrationMessage, FIELD(LeaderId), FIELD(LocationName), FIELD(LocationId), FIELD(LanguageId),
       FIELD(DefaultRoleId), FIELD(PasswordRegularExpression), FIELD(Groups), FIELD(Courses))
RECORD(RegistrationResponseMessage, FIELD(Status))
RECORD(PasswordLostResponseMessage, FIELD(IsSuccessfull))
RECORD(PasswordRestrictionsMessage, FIELD(IsSucceeded), FIELD(PasswordRegularExpression))
RECORD(NewPasswordResponseMessage, FIELD(Succeeded))
RECORD(WritePrefsResponseDto, FIELD(Result))

// The usage log.
RECORD(ApplicationDto, FIELD(UserId), FIELD(StoreType), FIELD(AppMode), FIELD(AppVersion), FIELD(Platform),
       FIELD(OperatingSystem), FIELD(DeviceType), FIELD(DeviceModel), FIELD(SystemMemory), FIELD(GraphicsDevice),
       FIELD(GraphicsVendor), FIELD(GraphicsVersion), FIELD(QualityScore), FIELD(QualityLevel),
       FIELD(AssetBundleQuality))
RECORD(DialogEventDto, FIELD(TimeStamp), FIELD(GuestId), FIELD(DialogAssetId))
RECORD(ObjectiveScoreDto, FIELD(Objective), FIELD(Score), FIELD(SuccessStatus))
RECORD(ScoreRuleScoreDto, FIELD(ScoreRule), FIELD(Score), FIELD(FeedbackType), FIELD(FeedbackLine))
RECORD(GuestScoreDataDto, FIELD(GuestId), FIELD(ScoreRuleScores), FIELD(ObjectiveScores), FIELD(Score),
       FIELD(SuccessStatus))
RECORD(LessonScoreDataDto, FIELD(ScoreRuleScores), FIELD(ObjectiveScores), FIELD(Score), FIELD(SuccessStatus),
       FIELD(CompletionStatus))
RECORD(GameRoundDto, FIELD(Lesson), FIELD(AppPlayTime), FIELD(GameRoundTime), FIELD(PlayerDialogs), FIELD(GuestDialogs),
       FIELD(GuestScores), FIELD(LessonScore))
RECORD(LoggingDto, FIELD(ApplicationDto), FIELD(GameRoundDto))

template <>
struct Layout<TextMap>
{
    // Only a name: the keys are data, so `ToJson` and `FromJson` walk the map themselves and never
    // call `Visit`.
    static constexpr std::string_view kName = "TextMap";
};

template <typename Value>
constexpr bool kIsOptional = false;
template <typename Value>
constexpr bool kIsOptional<std::optional<Value>> = true;
template <typename Value>
constexpr bool kIsList = false;
template <typename Value>
constexpr bool kIsList<std::vector<Value>> = true;

// Where two members share a value, the first one listed gives the name.
Json EnumToJson(const Base::EnumMembers& members, int value)
{
    for (const auto& member : members.All())
        if (member.value == value)
            return Base::ToCamelCase(member.name);
    // A value without a member is written as its number, which `EnumFromJson` accepts again.
    return value;
}

// Tries a number, then a member's name in any letter case, then a number written as text: 2,
// "completed" and "2" are all possible forms. Numbers are not compared with the members, so an
// unlisted one passes through.
int EnumFromJson(const Base::EnumMembers& members, const Json& json)
{
    if (json.IsNumber())
        return json.AsInt();
    for (const auto& member : members.All())
        if (Base::EqualsIgnoreCase(member.name, json.AsString()))
            return member.value;
    if (const auto number = Base::ParseInt(json.AsString()))
        return *number;
    throw Base::JsonError("A JSON string names no member of its enumeration.");
}

// Stops a list, text or null that stands where a record belongs, before its members are looked up.
void RequireObject(const Json& json)
{
    if (!json.IsObject())
        throw Base::JsonError("Expected an object in the JSON.");
}

// The first branch that fits is taken, so optionals, enumerations and dates must stand before the
// general test for what `Json` accepts by itself. A type that fits no branch is taken for a record
// and does not compile without a `Layout`.
template <typename Value>
Json ToJson(const Value& value)
{
    if constexpr (kIsOptional<Value>)
        return value ? ToJson(*value) : Json();
    else if constexpr (std::is_enum_v<Value>)
        return EnumToJson(Base::MembersOf<Value>(), static_cast<int>(value));
    else if constexpr (std::is_same_v<Value, Base::DateTime>)
        return value.ToIso8601();
    else if constexpr (std::is_convertible_v<Value, Json>)
        return value;
    else if constexpr (kIsList<Value>)
    {
        Json array = Json::Array();
        for (const auto& item : value)
            array.Append(ToJson(item));
        return array;
    }
    else
    {
        Json object = Json::Object();
        // A map's keys become member names unchanged, in the order in which the map is walked.
        if constexpr (std::is_same_v<Value, TextMap>)
            for (const auto& [key, text] : value)
                object.Set(key, text);
        else
            Layout<Value>::Visit(value, [&](const char* name, const auto& field) { object.Set(name, ToJson(field)); });
        return object;
    }
}

// Declared ahead because `FieldReader` and `FromJson` call each other.
template <typename Value>
void FromJson(const Json& json, Value& value);

// The visitor for reading. A member missing from the JSON leaves its field with the value the
// record was made with, so older or shorter texts can still be read.
struct FieldReader
{
    template <typename Value>
    void operator()(const char* name, Value& field) const
    {
        // Null leaves a text, list or record as it was made; numbers and flags have no such form.
        constexpr bool kMayBeNull = std::is_class_v<Value> && !std::is_same_v<Value, Base::Decimal>;
        // Skipping null also keeps an optional empty: `FromJson` would first put a value into it
        // and then try to read null as that value.
        if (const Json* member = object.FindIgnoreCase(name); member && !(kMayBeNull && member->IsNull()))
            FromJson(*member, field);
    }

    /// A computed member is written but never read.
    template <typename Value>
    void operator()(const char*, const Value&&) const
    {
    }

    // Only a reference, so the reader must not outlive the JSON it was made from. It is used for a
    // single `Visit`.
    const Json& object;
};

// Fills `value` in place, and a raise can leave it half filled. Scalars must match a listed type
// exactly. There is no branch for `Base::DateTime`, so a record with such a field can be written
// but not read.
template <typename Value>
void FromJson(const Json& json, Value& value)
{
    if constexpr (kIsOptional<Value>)
        FromJson(json, value.emplace());
    else if constexpr (std::is_enum_v<Value>)
        value = static_cast<Value>(EnumFromJson(Base::MembersOf<Value>(), json));
    else if constexpr (std::is_same_v<Value, bool>)
        value = json.AsBool();
    else if constexpr (std::is_same_v<Value, int>)
        value = json.AsInt();
    else if constexpr (std::is_same_v<Value, Base::Decimal>)
        value = json.AsDecimal();
    else if constexpr (std::is_same_v<Value, std::string>)
        value = json.AsString();
    else if constexpr (kIsList<Value>)
    {
        // Each item is read into a new last element, which keeps the order. Null items are not
        // skipped as null members are: a null in a list of records raises in `RequireObject`.
        for (const Json& item : json.Items())
            FromJson(item, value.emplace_back());
    }
    else if constexpr (std::is_same_v<Value, TextMap>)
    {
        // A null text leaves its key out of the map. Unlike the members of a record, keys keep
        // their letter case.
        for (const auto& [key, text] : json.Members())
            if (!text.IsNull())
                value[key] = text.AsString();
    }
    else
    {
        RequireObject(json);
        Layout<Value>::Visit(value, FieldReader{json});
    }
}

} // namespace

// The view points at a literal made by `RECORD`, so it stays valid for the whole run.
template <typename Record>
std::string_view JsonForm<Record>::TypeName()
{
    return Layout<Record>::kName;
}

template <typename Record>
Json JsonForm<Record>::Write(const Record& record)
{
    return ToJson(record);
}

template <typename Record>
Record JsonForm<Record>::Read(const Json& json)
{
    // The record is local, so when reading raises, the half-filled one is dropped and the caller
    // gets nothing.
    Record record;
    FromJson(json, record);
    return record;
}

// The template bodies are in this source file alone, so a record that other files pass to
// `JsonForm` needs a line here or the program does not link. Records that only occur inside others
// need just a `RECORD` line.
template struct JsonForm<TextMap>;
template struct JsonForm<Data>;
template struct JsonForm<Credentials>;
template struct JsonForm<CoursesDataMessage>;
template struct JsonForm<GetRequest>;
template struct JsonForm<PostRequest>;
template struct JsonForm<VersionInfo>;
template struct JsonForm<ManagerRequest>;
template struct JsonForm<StudentRequest>;
template struct JsonForm<PasswordLostRequest>;
template struct JsonForm<NewPasswordRequest>;
template struct JsonForm<PrefsDto>;
template struct JsonForm<DataForRegistrationMessage>;
template struct JsonForm<RegistrationResponseMessage>;
template struct JsonForm<PasswordLostResponseMessage>;
template struct JsonForm<PasswordRestrictionsMessage>;
template struct JsonForm<NewPasswordResponseMessage>;
template struct JsonForm<WritePrefsResponseDto>;
// The usage log is only ever written.
template std::string_view JsonForm<LoggingDto>::TypeName();
template Json JsonForm<LoggingDto>::Write(const LoggingDto&);

} // namespace Kiv::Framework
