// Writes a few well-formed inputs for each reader into FOLDER/<reader>/, for the fuzzing to start from.

#include "base/Checkout.h"
#include "base/Files.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Gltf.h"
#include "engine/assets/Images.h"
#include "engine/assets/Manifest.h"
#include "engine/audio/OpusWriter.h"
#include "engine/navigation/NavMesh.h"
#include "framework/clients/AccountMessages.h"
#include "framework/clients/HubMessages.h"
#include "framework/storage/StorageCrypt.h"
#include "tools/fuzz/Fuzz.h"

#include <fmt/core.h>

#include <cmath>

namespace
{

using namespace Kiv::Framework;

// Set once by main before the first seed is written, and read by Seed for every path.
std::string g_folder;

void Seed(const std::string& reader, const std::string& name, std::string_view bytes)
{
    if (!Base::WriteFile(g_folder + "/" + reader + "/" + name, bytes))
        throw Base::InvalidOperationError("Cannot write the seed " + reader + "/" + name + ".");
}

template <typename Record>
std::string JsonOf(const Record& record)
{
    return JsonForm<Record>::Write(record).Write();
}

// Builds the record from the inside out. Each level is copied into the one that holds it, so a
// lesson must be complete before it goes into the course, and the course before it goes into the
// user.
void RecordSeeds()
{
    LessonData lesson{.Id = "L1", .Course = "C1", .Status = Status{}};
    lesson.Objectives = {{ObjectiveData{.Id = "greet", .Description = "Greets", .Score = Base::Decimal(3)}}};
    lesson.GuestFeedback = {{FeedbackLineData{.Id = "g1", .Score = Base::Decimal(1), .Feedback = "Kind"}}};
    CourseDataLocal course{.Id = "C1", .Lessons = {{lesson}}};
    UserData user{.Name = "anna", .Password = "secret", .Modified = true};
    user.CoursesData.CourseData = {{course}};
    Data data{.ActiveUser = "anna", .Users = {user}, .ActiveModus = "Standalone"};

    const std::string text = JsonOf(data);
    const StorageCrypt crypt{std::string(Fuzz::kKey), std::string(Fuzz::kIv)};
    // The leading P makes the record reader encrypt the rest itself, with the same key, before it
    // stores it. The encrypted seed goes in without the mark and so takes the direct way.
    Seed("record", "plain", "P" + text);
    Seed("record", "encrypted", crypt.Encrypt(text));
    Seed("record", "empty", "P" + JsonOf(Data{}));
}

void ReplySeeds()
{
    CoursesDataMessage courses{.Status = 200, .AuthenticationStatus = AuthenticationType::Succeeded};
    courses.CourseData = {
        {CourseDataMessage{.Id = "C1", .Lessons = {{LessonDataMessage{.Id = "L1", .Status = Status{}}}}}}};
    // Each number must match the case in the replies reader's switch that reads this type. It is a
    // raw byte and not a digit: 2 goes out as the byte 2, and 2 % 8 picks the registration data.
    const std::pair<char, std::string> replies[] = {
        {0, JsonOf(courses)},
        {1, JsonOf(VersionInfo{.Latest = "3.1.0", .SuggestFrom = "3.0.100.1"})},
        {2, JsonOf(DataForRegistrationMessage{.LocationName = "Hall",
                                              .PasswordRegularExpression = "^.{8,}$",
                                              .Groups = {{GroupMessage{.GroupName = "A"}}},
                                              .Courses = {{CourseMessage{.CourseName = "C1"}}}})},
        {3, JsonOf(RegistrationResponseMessage{})},
        {4, JsonOf(PasswordLostResponseMessage{})},
        {5, JsonOf(PasswordRestrictionsMessage{.IsSucceeded = true, .PasswordRegularExpression = "[0-9]"})},
        {6, JsonOf(NewPasswordResponseMessage{.Succeeded = true})},
        {7, JsonOf(PrefsDto{.Username = "anna"})},
    };
    // The cast makes fmt print the number, so the files are called 0 to 7. The length of one in
    // std::string(1, kind) keeps the first byte even for kind 0, a null character.
    for (const auto& [kind, text] : replies)
        Seed("replies", fmt::format("{}", static_cast<int>(kind)), std::string(1, kind) + text);
}

std::string Picture()
{
    // Two by two pixels of four bytes each need the 16 bytes given here.
    return Engine::EncodePng(Engine::Pixels{2, 2, std::vector<std::uint8_t>(16, 200)});
}

std::string Figure()
{
    using namespace Engine;
    const auto material = std::make_shared<Material>(Material{.name = "wall", .albedo = MakeImage("skin", Picture())});
    // A single triangle. The normals and texture coordinates have one entry for each of the three
    // positions, and the indices name those same three.
    const Surface face{.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 2}},
                       .normals = std::vector(3, kRight),
                       .uvs = std::vector(3, Vec2(0.25f, 1)),
                       .indices = {0, 1, 2},
                       .material = material};
    const auto mesh = std::make_shared<Mesh>(Mesh{"figure", {face}});
    return WriteGlb(
        Model{.nodes = {{.name = "hip", .properties = {{"tag", "Npc"}}}, {.name = "body", .parent = 0, .mesh = mesh}}});
}

std::string Tone()
{
    // At 48000 samples a second this is a tenth of a second, and a step of 0.06 radians a sample
    // makes a tone of about 458 Hz.
    std::vector<float> samples(4800);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.06f);
    const Engine::Phoneme phonemes[] = {{"aa", 0.05f}, {"pau", 0.1f}};
    return Engine::EncodeOpus(samples, 48000, phonemes);
}

std::string Floor()
{
    const std::vector<Engine::Vec3> vertices = {{-4, 0, -4}, {4, 0, -4}, {4, 0, 4}, {-4, 0, 4}};
    // Both triangles of the square are wound so that their normals point up: the first gives (0,
    // 64, 0) as the cross product of its edges.
    const std::vector<std::uint32_t> indices = {0, 2, 1, 0, 3, 2};
    return Engine::BakeNavMesh(vertices, indices, {.reachableFrom = {0, 0, 0}});
}

void AssetSeeds()
{
    const std::string model = Figure(), picture = Picture(), clip = Tone(), floor = Floor();
    Seed("model", "figure", model);
    Seed("image", "png", picture);
    Seed("image", "jpeg", Engine::EncodeJpeg(Engine::Pixels{3, 2, std::vector<std::uint8_t>(24, 90)}));
    Seed("clip", "tone", clip);
    Seed("navmesh", "floor", floor);
    Seed("bundle", "all",
         Engine::Archive::Pack({{"Figure.glb", model},
                                {"sign.png", picture},
                                {"hello.opus", clip},
                                {"Floor.nav", floor},
                                {"notes.txt", "a plain file"}}));

    Engine::Manifest manifest;
    manifest.bundles["shared"] = {.size = 12, .sha256 = std::string(64, 'a')};
    // The dependency on shared gives the manifest reader's WithDependencies an edge to follow.
    manifest.bundles["shop/store"] = {.size = 300, .sha256 = std::string(64, 'b'), .dependencies = {"shared"}};
    Seed("manifest", "two", manifest.ToJson());
}

void SettingsSeeds()
{
    // Without a settings file in the checkout, an empty JSON object is written as the seed.
    Seed("settings", "checkout", Base::ReadFile(Base::SourceFolder() + "/settings.json").value_or("{}"));
    Seed("settings", "some",
         R"({"LmsUri": "https://platform.invalid/", "AssetBundleUri": "bundles/", "Key": "0123456789abcdef",
 "AvailableModi": [{"Name": "Standalone", "DemoActivated": true, "Development": false}]})");
}

} // namespace

int main(int argc, char** argv)
{
    // The exit code tells the failures apart: 2 for a wrong call, 1 when a Base::Error stopped the
    // seeds, and 0 when main runs to its end.
    if (argc != 2)
    {
        fmt::print(stderr, "Usage: {} FOLDER\n", argv[0]);
        return 2;
    }
    g_folder = argv[1];
    try
    {
        RecordSeeds();
        ReplySeeds();
        AssetSeeds();
        SettingsSeeds();
    }
    catch (const Base::Error& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
