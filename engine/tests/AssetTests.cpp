/*
 * Checks that images, models, archives and bundles survive a round trip, and that damaged ones
 * fail with an AssetError and without large allocations. The damage is made by editing the bytes
 * of good files, mostly without changing their length, so that the one fault is what the reader
 * meets. The bundle tests share a fixture that publishes two bundles with a manifest and loads
 * them into a fresh world. Each of them runs twice, once from a folder and once over HTTP from a
 * local server.
 */
#include "base/Encoding.h"
#include "base/Files.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Gltf.h"
#include "engine/assets/Images.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <optional>
#include <tuple>

#include <sys/resource.h>

namespace Engine
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// One opaque red pixel and one half-transparent blue one.
const Pixels kChequer{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};

/// Uses every field that a model has.
Model Figure()
{
    // One picture serves as both albedo and light map, so the round trip can show that sharing
    // survives.
    const auto picture = MakeImage("skin", EncodePng(kChequer));
    const auto material = std::make_shared<Material>(Material{.name = "wall",
                                                              .shading = Shading::Baked,
                                                              .color = Color::Hex(0x336699, 0.5f),
                                                              .albedo = picture,
                                                              .lightMap = picture,
                                                              .lightScale = 2,
                                                              .alphaMode = AlphaMode::Cutout,
                                                              .doubleSided = true});
    // A single triangle. Each list that runs per vertex needs three entries, and the joints are
    // places in the skin's joint list, not node numbers.
    const Surface face{.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 2}},
                       .normals = std::vector(3, kRight),
                       .uvs = std::vector(3, Vec2(0.25f, 1)),
                       .lightUvs = std::vector(3, Vec2(0.5f, 0)),
                       .colors = std::vector(3, Vec4(0.5f)),
                       .joints = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}},
                       .weights = std::vector(3, Vec4(1, 0, 0, 0)),
                       .indices = {0, 1, 2},
                       .morphs = {{"smile", std::vector(3, kRight), {}}},
                       .material = material};
    // The second surface lacks morphs, which shows that they stay with the surface they belong to.
    Surface body = face;
    body.morphs.clear();
    const auto mesh = std::make_shared<Mesh>(Mesh{"figure", {face, body}});
    const Transform place{{1, 2, 3}, FromEuler({10, 20, 30}), {1, 2, 1}};
    // The hip is the parent of the knee, and the knee of the crowd. The skin's joints are nodes 0
    // and 1, and the nodes "skin" and "crowd" hold the same mesh. One instance has a place and a
    // tint, the other only defaults.
    return {.nodes = {{.name = "hip", .local = place, .properties = {{"tag", "Npc"}}},
                      {.name = "knee", .parent = 0},
                      {.name = "skin", .mesh = mesh, .skin = 0},
                      {.name = "crowd", .parent = 1, .mesh = mesh, .instances = {{place, Vec4(0.25f)}, {}}}},
            .skins = {{{0, 1}, {place, {}}}}};
}

void ExpectSame(const Transform& a, const Transform& b)
{
    // Compares where a point ends up instead of the fields, since a quaternion and its negative
    // are the same rotation.
    EXPECT_LT(glm::distance(a.Apply({1, 2, 3}), b.Apply({1, 2, 3})), 1e-4f);
}

TEST(Gltf, AModelComesBackAsItWasWritten)
{
    const Model written = Figure();
    const Model read = ReadGlb(WriteGlb(written));

    ASSERT_EQ(read.nodes.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        const ModelNode &a = read.nodes[i], &b = written.nodes[i];
        EXPECT_EQ(std::tie(a.name, a.parent, a.skin, a.properties), std::tie(b.name, b.parent, b.skin, b.properties));
        ExpectSame(a.local, b.local);
    }
    EXPECT_EQ(read.skins.at(0).jointNodes, written.skins[0].jointNodes);
    ExpectSame(read.skins[0].bindPoses.at(0), written.skins[0].bindPoses[0]);
    ExpectSame(read.nodes[3].instances.at(0).place, written.nodes[3].instances[0].place);
    EXPECT_EQ(read.nodes[3].instances[0].tint, Vec4(0.25f));
    EXPECT_EQ(read.nodes[2].mesh, read.nodes[3].mesh) << "a shared mesh stays shared";

    // The surface with the morph comes first. The lists are compared exactly, since floats that
    // are stored as they are lose nothing.
    const Surface &a = read.nodes[2].mesh->surfaces.at(0), &b = written.nodes[2].mesh->surfaces[0];
    EXPECT_TRUE(std::tie(a.positions, a.normals, a.uvs, a.lightUvs, a.colors, a.joints, a.weights, a.indices) ==
                std::tie(b.positions, b.normals, b.uvs, b.lightUvs, b.colors, b.joints, b.weights, b.indices));
    EXPECT_EQ(a.morphs.at(0).name, "smile");
    EXPECT_EQ(a.morphs[0].positionOffsets, b.morphs[0].positionOffsets);
    EXPECT_TRUE(read.nodes[2].mesh->surfaces.at(1).morphs.empty());

    const Material& material = *a.material;
    EXPECT_TRUE(material.shading == Shading::Baked && material.alphaMode == AlphaMode::Cutout && material.doubleSided);
    // Green is 0x66, and 102 / 255 = 0.4. The tolerance leaves room for rounding in a conversion
    // of the color.
    EXPECT_NEAR(material.color.g, 0.4f, 1e-5f);
    EXPECT_EQ(material.lightScale, 2);
    // Compares pointers: the picture must be loaded once, not twice with equal pixels.
    EXPECT_EQ(material.albedo, material.lightMap);
    EXPECT_EQ(DecodeImage(*material.albedo).rgba, kChequer.rgba);
}

TEST(Images, APngWhoseChunksOverrunTheFileIsRefusedBeforeDecoding)
{
    const std::string whole = EncodePng(kChequer);
    // A PNG chunk begins with four bytes of length, followed by its type, so the length field is
    // just before the name.
    const std::size_t data = whole.find("IDAT") - 4;
    std::string huge = whole; // claims a gigabyte of pixel data, for which the decoder would reserve room
    // The length is big-endian, so these bytes mean 2^30. The explicit 4 is needed because the
    // text would otherwise end at its first zero byte.
    huge.replace(data, 4, std::string("\x40\x00\x00\x00", 4));
    // Besides the huge claim, one file loses the last 8 of the 12 bytes of its end chunk, and one
    // stops two bytes into the pixel data.
    for (const std::string& bytes : {huge, whole.substr(0, whole.size() - 8), whole.substr(0, data + 10)})
        EXPECT_THROW(static_cast<void>(MakeImage("cut", bytes)), AssetError) << bytes.size();
    EXPECT_EQ(DecodeImage(*MakeImage("whole", whole)).rgba, kChequer.rgba);
}

TEST(Gltf, FaultsThatWouldReadOutOfBoundsAreRefused)
{
    // Each replacement is as long as what it replaces, so the lengths and offsets in the file stay
    // right. The faults include a node that is its own child, indices past the end of their lists,
    // a joint list that is too short, an accessor that claims more elements than it has, and a
    // picture with the wrong signature.
    const std::pair<std::string, std::string> edits[] = {{R"("children":[1])", R"("children":[0])"},
                                                         {R"("children":[1])", R"("children":[7])"},
                                                         {R"("joints":[0,1])", R"("joints":[0,9])"},
                                                         {R"("joints":[0,1])", R"("joints":[0  ])"},
                                                         {R"("count":3)", R"("count":9)"},
                                                         {R"("mesh":0)", R"("mesh":5)"},
                                                         {R"("skin":0)", R"("skin":1)"},
                                                         {R"("source":0)", R"("source":3)"},
                                                         {R"("POSITION":1)", R"("POSITION":0)"},
                                                         {"\x89PNG", "GIF8"}};
    for (const auto& [from, to] : edits)
    {
        std::string bytes = WriteGlb(Figure());
        // Changes only the first match. If the writer's JSON no longer has the text, find returns
        // npos and replace throws, so a stale edit fails the test instead of passing unnoticed.
        bytes.replace(bytes.find(from), from.size(), to);
        EXPECT_THROW(static_cast<void>(ReadGlb(bytes)), AssetError) << to;
    }

    // An empty buffer makes the glTF library itself index out of range, which it reports by throwing.
    std::string bytes = WriteGlb(Figure());
    const std::string length = R"("buffers":[{"byteLength":)";
    const std::size_t digits = bytes.find(length) + length.size();
    // Blanks the old number and puts a 0 in its first place, so "1234}" becomes "0   }". That is
    // still valid JSON of the same length.
    bytes.replace(digits, bytes.find('}', digits) - digits, std::string(bytes.find('}', digits) - digits, ' '));
    bytes[digits] = '0';
    EXPECT_THROW(static_cast<void>(ReadGlb(bytes)), AssetError);
}

/// The most memory that the process has held at once.
std::int64_t PeakBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports kibibytes. The value is a peak that does not fall again, so tests compare it
    // before and after a step.
    return std::int64_t{usage.ru_maxrss} * 1024;
}

TEST(Gltf, AnAccessorWithoutDataIsZerosButClaimsNoMoreElementsThanTheBuffersHoldBytes)
{
    const std::string whole = WriteGlb(Figure());
    // Drops the reference to the buffer view from one accessor and sets its count. Spaces before
    // the comma make up the length: 15 of them for "3", 8 for "16777216". A count of more than 16
    // digits would make the unsigned subtraction wrap around.
    const auto withoutData = [&whole](std::string_view count) {
        const std::string from = R"({"bufferView":3,"componentType":5126,"count":3,)";
        std::string to = std::string(R"({"componentType":5126,"count":)").append(count);
        to.append(from.size() - to.size() - 1, ' ').append(",");
        std::string bytes = whole;
        return bytes.replace(bytes.find(from), from.size(), to);
    };

    const Model model = ReadGlb(withoutData("3"));
    // The edited accessor held the normals, which were kRight and now read as zeros.
    EXPECT_EQ(model.nodes[2].mesh->surfaces.at(0).normals, std::vector<Vec3>(3, Vec3(0)));

    // Taken after the good model was read, so that its memory does not count.
    const std::int64_t peak = PeakBytes();
    EXPECT_THROW(static_cast<void>(ReadGlb(withoutData("16777216"))), AssetError);
    // 16777216 normals of 12 bytes would take 192 MiB, far above the 32 MiB allowed here.
    // Reserving and filling them before the check would show.
    EXPECT_LT(PeakBytes() - peak, 32 << 20);
}

TEST(Gltf, ACutOrDamagedFileGivesAnErrorOrASoundModel)
{
    const std::string whole = WriteGlb(Figure());
    // Cuts at 0, 7, 14 and so on. No shortened file may pass for a whole one.
    for (std::size_t length = 0; length < whole.size(); length += 7)
        EXPECT_THROW(static_cast<void>(ReadGlb(whole.substr(0, length))), AssetError) << length;

    // The fixed seed damages the same bytes in the same way on each run, so a failure can be
    // repeated.
    Random random(5);
    for (std::size_t at = 0; at < whole.size(); ++at)
    {
        std::string bytes = whole;
        const bool isDigit = bytes[at] >= '0' && bytes[at] <= '9';
        // A digit is replaced by a digit, which mostly leaves the JSON valid. The damage then gets
        // past the parser to the indices, counts and offsets.
        bytes[at] = static_cast<char>(isDigit ? random.Integer('0', '9' + 1) : random.Integer(0, 256));
        // Damage may go unnoticed, as in a color, so reading may succeed. Another kind of
        // exception ends the test as a failure.
        try
        {
            static_cast<void>(ReadGlb(bytes));
        }
        catch (const AssetError&)
        {
        }
    }
}

/// Sets what the local header and the central directory of a one-file archive claim about its file.
std::string WithClaims(std::string zip, std::uint32_t size, std::optional<std::uint32_t> packed = {})
{
    // Zip fields are little-endian, so the lowest byte goes first.
    const auto put = [&zip](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = static_cast<char>(value >> (8 * i));
    };
    // Each header is followed by its offsets of the packed and the unpacked size. Both headers get
    // the same claims, so that a mismatch between them is not what the reader stumbles over. With
    // one file in the archive, the first match is its header.
    for (const auto& [header, packedAt, sizeAt] : {std::tuple{"PK\3\4", 18, 22}, std::tuple{"PK\1\2", 20, 24}})
    {
        const std::size_t at = zip.find(header);
        put(at + sizeAt, size);
        if (packed)
            put(at + packedAt, *packed);
    }
    return zip;
}

TEST(Archives, AFileThatClaimsMoreThanTheArchiveCanHoldFailsWithoutReservingIt)
{
    const std::string stored = Archive::Pack({{"Figure.glb", "glTF and a little more"}});
    const std::string deflated = Archive::Pack({{"notes.txt", "a plain file, deflated"}});
    constexpr std::uint32_t kHuge = 240u << 20;
    // Figure.glb is stored as it is, so its 22 bytes can hold only 22. Deflate can expand about
    // 1032 times, so 20,000 bytes need some 20 packed ones, which notes.txt has. The fourth case
    // also claims 2^30 packed bytes, more than the whole archive, and the last a gigabyte
    // unpacked.
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {"Figure.glb", WithClaims(stored, kHuge), "its 22 packed bytes cannot hold"},
        {"notes.txt", WithClaims(deflated, kHuge), "packed bytes cannot hold"},
        {"notes.txt", WithClaims(deflated, 20'000), "damaged"}, // as deflate could, but the stream ends early
        {"notes.txt", WithClaims(deflated, 20'000, 1u << 30), "damaged"},
        {"notes.txt", WithClaims(deflated, 1u << 30), "too large"}};

    const Base::TemporaryFolder folder;
    const std::int64_t peak = PeakBytes();
    for (const auto& [file, bytes, message] : cases)
    {
        ASSERT_TRUE(Base::WriteFile(folder / "bundle.zip", bytes));
        const Archive archive(folder / "bundle.zip");
        EXPECT_THAT([&] { static_cast<void>(archive.Read(file)); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(message)))
            << message;
    }
    // Covers all the cases together: reserving the claimed 240 MiB and touching it just once would
    // go over the limit.
    EXPECT_LT(PeakBytes() - peak, 32 << 20);

    ASSERT_TRUE(Base::WriteFile(folder / "bundle.zip", deflated));
    // The unedited archive still reads, and the name is found whatever its case.
    EXPECT_EQ(Archive(folder / "bundle.zip").Read("NOTES.txt"), "a plain file, deflated");
}

/// A source with the bundle "shop/store", which needs "shared", in a folder and on a web server.
class BundleLoading : public testing::TestWithParam<bool>
{
protected:
    BundleLoading()
    {
        Publish("shared", {{"sign.png", EncodePng(kChequer)}});
        Publish("shop/store", {{"Store.glb", WriteGlb(Figure())}, {"bad.glb", "glTF"}, {"bad.opus", "OggS"}},
                {"shared"});
        // Serves the same folder that the other variant reads directly, so a change to a published
        // file reaches both.
        server.set_mount_point("/", source.Path());
        // One request for each connection, so that no idle connection keeps a server thread
        // waiting.
        server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known here, and a free one avoids
        // clashes between test runs.
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        // Requests need a running server, and so does stop in the destructor: called too early it
        // would do nothing, and join would wait forever.
        while (!server.is_running())
            std::this_thread::yield();
        Start();
    }
    ~BundleLoading() override
    {
        // Stopping makes the thread's listen call return. Joining has to follow, since destroying
        // a thread that can still be joined ends the program.
        server.stop();
        serving.join();
    }

    // Packs the files and enters the size and checksum of the very bytes written, then writes the
    // whole manifest again. Tests that replace a bundle's file with Write leave the manifest as it
    // was, and so create a mismatch.
    void Publish(const std::string& name, const std::map<std::string, std::string>& files,
                 std::vector<std::string> dependencies = {})
    {
        const std::string bytes = Archive::Pack(files);
        manifest.bundles[name] = {bytes.size(), Base::Sha256Hex(bytes), std::move(dependencies)};
        Write(source / Manifest::FileOf(name), bytes);
        Write(source / Manifest::kFileName, manifest.ToJson());
    }
    // A failed assertion returns only from this function, so the test itself goes on.
    static void Write(const std::string& path, const std::string& bytes) { ASSERT_TRUE(Base::WriteFile(path, bytes)); }

    // Acts like the next start of the program: a new world and new bundles, with the cache folder
    // and the shelf carried over. The log is subscribed to before the manifest loads, so that its
    // warnings are caught too. Pointers into the earlier world are no longer valid afterwards.
    void Start()
    {
        warnings.clear();
        world = std::make_unique<World>();
        onLog = world->GetLog().Written.Subscribe([this](const LogEntry& entry) { warnings.push_back(entry.text); });
        bundles = &world->Provide<Bundles>(*world, BundleSettings{cache.Path(), shelf, IsRemote()});
        bundles->SetSource(IsRemote() ? "http://127.0.0.1:" + std::to_string(port) : source.Path());
        Run(bundles->LoadManifest());
    }
    void Run(Base::Routine routine)
    {
        // Steps the world until the routine has ended. One that never ends would hang the test.
        for (const auto id = world->Routines().Start(std::move(routine)); world->Routines().IsRunning(id);)
            world->Step();
    }
    template <typename T>
    std::shared_ptr<const T> Load(const std::string& bundle, const std::string& name)
    {
        // The routine fills this in, so it must live until Run returns. It stays null when the
        // load fails.
        std::shared_ptr<const T> asset;
        Run(bundles->Load(bundle, name, asset));
        return asset;
    }
    static bool IsRemote() { return GetParam(); }
    [[nodiscard]] std::string Cached(const std::string& bundle) const
    {
        // Cached files are named after the checksum, not after the bundle.
        return cache / Manifest::FileOf(manifest.bundles.at(bundle).sha256);
    }

    // Declared first and so destroyed last, after the server and the world that use the folders.
    Base::TemporaryFolder source, cache;
    Manifest manifest;
    httplib::Server server;
    std::thread serving;
    int port = 0;
    std::shared_ptr<BundleShelf> shelf = std::make_shared<BundleShelf>();
    std::vector<std::string> warnings;
    std::unique_ptr<World> world;
    // Declared after the world, so the subscription ends before the world does.
    Base::Subscription onLog;
    Bundles* bundles = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Assets, BundleLoading, testing::Bool(),
                         [](const auto& info) { return info.param ? "OverHttp" : "FromAFolder"; });

TEST_P(BundleLoading, ALoadBringsTheDependenciesAndSharesTheAsset)
{
    // Only "shop/store" is asked for, and in lower case, though the file is Store.glb.
    const auto model = Load<Model>("shop/store", "store");
    ASSERT_TRUE(model);
    EXPECT_TRUE(bundles->Find<Image>("shared", "sign"));
    // The name exists, but as a model. Asking for another type gives null without a warning, as
    // the empty list below confirms.
    EXPECT_FALSE(Load<Image>("shop/store", "Store"));

    const auto frame = world->GetTime().Frame();
    EXPECT_EQ(Load<Model>("shop/store", "Store"), model);
    // Even an asset that is already loaded takes at least one frame to arrive.
    EXPECT_GT(world->GetTime().Frame(), frame);
    EXPECT_THAT(warnings, testing::IsEmpty());

    Start();
    EXPECT_EQ(Load<Model>("shop/store", "Store"), model) << "the shelf serves the next world";
}

TEST_P(BundleLoading, WhatNothingHoldsIsLetGoUnlessTheBundleIsOnAShelf)
{
    // The returned shared pointer dies at the end of the statement, so from then on only the
    // engine can keep the model alive.
    const std::weak_ptr<const Model> shelved = Load<Model>("shop/store", "store");
    EXPECT_FALSE(shelved.expired()) << "the shelf keeps it for the next world";

    // The fixture's own hold on the shelf has to go as well, and Start then replaces the world
    // that used it.
    shelf = nullptr;
    Start();
    const std::weak_ptr<const Model> dropped = Load<Model>("shop/store", "store");
    EXPECT_TRUE(dropped.expired());
    const auto model = Load<Model>("shop/store", "store");
    ASSERT_TRUE(model) << "it is decoded anew";
    EXPECT_EQ(Load<Model>("shop/store", "Store"), model) << "and shared while it is held";
}

TEST_P(BundleLoading, ABadBundleFailsWithOneMessageStaysOutOfTheCacheAndCanBeTriedAgain)
{
    // The damage is done to the dependency, while the tests load the bundle that needs it. The
    // failure must reach that one, and still be reported only once.
    const std::string path = source / "shared.zip", whole = *Base::ReadFile(path);
    // No bytes means that the file is removed. The last case keeps the length and changes only the
    // first byte, so nothing but the checksum can tell.
    const std::pair<std::optional<std::string>, const char*> cases[] = {{std::nullopt, IsRemote() ? "404" : "missing"},
                                                                        {whole.substr(0, 30), "30 bytes instead of"},
                                                                        {"X" + whole.substr(1), "checksum is wrong"}};
    for (const auto& [bytes, message] : cases)
    {
        // The cast gives both branches the type void, which the conditional needs.
        bytes ? Write(path, *bytes) : void(std::filesystem::remove(path));
        warnings.clear();
        EXPECT_FALSE(Load<Model>("shop/store", "Store"));
        EXPECT_EQ(bundles->StateOf("shop/store"), BundleState::Failed);
        EXPECT_THAT(bundles->ErrorOf("shop/store"), HasSubstr(message));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(message)));
        EXPECT_FALSE(Base::FileExists(Cached("shared")));
    }
    // The same world loads the bundle once the file is whole again, so a failure is not remembered
    // for good.
    Write(path, whole);
    EXPECT_TRUE(Load<Model>("shop/store", "Store"));
}

TEST_P(BundleLoading, BadNamesAndMalformedAssetsFailWithOneMessageEach)
{
    EXPECT_FALSE(Load<Model>("shop/../shop/store", "Store"));
    EXPECT_FALSE(Load<Model>("shop/store", "../Store"));
    EXPECT_FALSE(Load<Model>("elsewhere", "Store"));
    EXPECT_FALSE(Load<Model>("shop/store", "bad"));
    EXPECT_FALSE(Load<AudioClip>("shop/store", "bad"));
    // The messages are in the order of the loads above. "bad" exists as a model and as a sound,
    // and the type asked for decides which file is read.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("not allowed"), HasSubstr("not allowed"), HasSubstr("does not list"),
                                      HasSubstr("malformed"), HasSubstr("\"bad\" from \"shop/store\"")));
    // Get throws where Load reports a warning and leaves the asset null.
    EXPECT_THROW(static_cast<void>(bundles->Get<Model>("shop/store", "none")), AssetError);
}

TEST_P(BundleLoading, ABadManifestIsRefused)
{
    const std::string good = manifest.ToJson();
    // Each copy has one fault: a bundle name that is an absolute path, and a checksum that is a
    // path. Since both become file names, either could lead out of the folders.
    Manifest escaping = manifest, forged = manifest;
    escaping.bundles["/etc/passwd"] = manifest.bundles["shared"];
    forged.bundles["shared"].sha256 = "../../elsewhere";
    // The other two are a manifest that is cut off and valid JSON of the wrong kind.
    for (const std::string& text : {good.substr(0, 40), std::string("[]"), escaping.ToJson(), forged.ToJson()})
    {
        Write(source / Manifest::kFileName, text);
        Start();
        EXPECT_FALSE(bundles->HasManifest()) << text;
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot load the manifest")));
    }
}

TEST_P(BundleLoading, DownloadsAreKeptMendedAndClearedWithoutTouchingAnythingElse)
{
    ASSERT_TRUE(Load<Model>("shop/store", "Store"));
    // Only downloads are cached. Bundles from a folder are read where they are.
    ASSERT_EQ(Base::FileExists(Cached("shared")), IsRemote());
    if (IsRemote())
    {
        // The next load has to succeed although one bundle is gone from the server and the cached
        // copy of the other is damaged.
        std::filesystem::remove(source / "shop/store.zip");
        Write(Cached("shared"), "rotten");
    }
    Start();
    EXPECT_TRUE(Load<Model>("shop/store", "Store"));

    // This file is in the cache folder, but its name is not one that the cache gives, so clearing
    // must leave it alone.
    Write(cache / "notes.zip", "mine");
    bundles->ClearCache();
    EXPECT_FALSE(Base::FileExists(Cached("shared")));
    EXPECT_TRUE(Base::FileExists(cache / "notes.zip") && Base::FileExists(source / "shared.zip"));
}

} // namespace
} // namespace Engine
