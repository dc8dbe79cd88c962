/*
 * Stages people of the cast in a small studio set and saves picture sheets of their looks, faces,
 * gaze, gestures, walking, speaking and handling of things. A Sitting owns the set and keeps the
 * person called last; the Show functions call someone, set off an animation, let the world step,
 * aim the camera and grab a picture. Pictures gather in the Sitting until Save puts them on a
 * sheet. A person must be called before the methods that frame or move one are used.
 */
#include "base/Text.h"
#include "engine/assets/Bundles.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PlaceModel.h"
#include "engine/render/Shapes.h"
#include "game/people/Person.h"
#include "tools/gallery/Subjects.h"

namespace Gallery
{
namespace
{

using namespace Engine;

const std::string kCoach = "Kim";
const std::vector<std::string> kCast{"Sami",    "Amber",   "Tamara", "Johnny", "Hind",     "Danielle", "Kenny",
                                     "Hendrik", "Jeffrey", "Marcel", "Sharon", "Bastiaan", kCoach};

/// Photographs one person at a time, who starts at the origin facing +z, on a tiled floor.
class Sitting
{
public:
    Sitting(Studio& studio, int width, int height) : _studio(studio), _set(studio.GetWorld().Create("Set"))
    {
        studio.GetWindow().Resize(width, height);
        studio.GetCamera().background = Color::Hex(0xc9ccc6);
        _set.Add<Lighting>(LightSample{.towardsKey = Normalized({0.4f, 0.7f, 0.6f})});
        Surface tiles;
        // Tiles stand half a metre apart, from -8 to 7.5 m in x and from -4 to 7.5 m in z, all
        // gathered into one surface so that the floor is a single mesh.
        for (int x = -16; x < 16; ++x)
            for (int z = -8; z < 16; ++z)
                Append(tiles, Quad(Vec2(0.49f)), {Vec3(x, 0, z) / 2.0f, AxisAngle(kRight, 90)});
        _set.AddChild("Floor").Add<MeshRenderer>(MeshOf(tiles, {.color = Color::Hex(0x9a978e)}));
    }
    Sitting(const Sitting&) = delete;
    Sitting& operator=(const Sitting&) = delete;
    ~Sitting()
    {
        _set.Destroy();
        _studio.GetWorld().Step();
    }

    /// Brings in a person who looks into the camera, and sends the one before away unless they `stay`.
    Animator& Call(const std::string& name, bool stay = false)
    {
        // With `stay` the handle moves on to the newcomer, while the earlier person remains in the
        // set until the sitting ends.
        if (_person && !stay)
            _person->Destroy();
        _person = _set.AddChild(name);
        const std::string bundle = name == kCoach ? "tutorial_bundles" : "guests/" + Base::ToLower(name) + "_model";
        Animator& animator = People::DressAsPerson(*_person, Get<Model>(bundle, name + "_Prefab").get());
        _person->Get<Gaze>().LookAt(_studio.GetCamera().GetEntity());
        return animator;
    }

    template <typename T>
    std::shared_ptr<const T> Get(const std::string& bundle, const std::string& name)
    {
        _studio.Load(bundle);
        return _studio.GetWorld().Get<Bundles>().Get<T>(bundle, name);
    }

    Holdable& Prop(const std::string& bundle, const std::string& name, Vec3 position = Vec3(0))
    {
        const auto model = Get<Model>(bundle, name);
        Entity& prop = _set.AddChild(name, {position});
        PlaceModel(*model, prop);
        return prop.Add<Holdable>(People::GripFor(*model));
    }

    [[nodiscard]] Entity& Person() const { return *_person; }

    /// Shows `height` metres, from the top of the head down, from `yaw` degrees round to the person's right.
    void Frame(float height, float metres, float yaw = 0)
    {
        auto& animator = _person->Get<Animator>();
        Vec3 head = _person->Position() + kUp * animator.GetSkeleton().joints[Bone::LeftEye].y;
        // Views under a metre high follow the head sideways, since a small shift would carry it
        // out of the middle; larger views stay on the body.
        head.x += height < 1 ? animator.GetPose()[Bone::Head].position.x : 0;
        // The 0.13 m leads from the eyes to the crown, and 5% of the height is left free above it.
        // For a height of 2 m the centre lies 0.77 m below the eyes and the upper edge 0.23 m
        // above them.
        const Vec3 centre = head + kUp * (0.13f + height * 0.05f - height / 2);
        // Uses the world's forward and not the person's, so turning the person does not take the
        // camera along.
        const Vec3 from = Lerp(head, centre, 0.4f) + AxisAngle(kUp, yaw) * kForward * metres;
        // The angle narrows with distance to keep the same height in the picture: 2.1 m takes
        // about 29 degrees at 4 m and 10 at 12 m.
        _studio.Aim(from, centre, 2 * std::atan(height / 2 / metres) / kRadiansPerDegree);
    }

    void Wait(float seconds) { _studio.GetWorld().StepFor(seconds); }

    /// Moves the person as a guest's locomotion does.
    void Travel(float speed, float turnRate, float seconds)
    {
        const auto frame = static_cast<float>(World::kSteppedFrameSeconds);
        for (long left = std::lround(seconds / frame); left > 0; --left)
        {
            // Closes a fixed share of the gap to the wanted speed in each frame, so a start or
            // stop takes a few tenths of a second. The speed carries over between calls, also to
            // the next person.
            _speed = Lerp(_speed, speed, 7 * frame);
            _person->Place(_person->Position() + _person->Forward() * (_speed * frame),
                           AxisAngle(kUp, turnRate * frame) * _person->Rotation());
            _studio.GetWorld().Step();
        }
    }

    void Shoot() { _pictures.push_back(_studio.GetWindow().Grab()); }
    /// Lets a blink pass first.
    void ShootOpenEyed()
    {
        _studio.GetWorld().StepUntil([&] { return _person->Get<Animator>().Appear().face[FaceShape::Blink] < 0.38f; },
                                     0.3);
        Shoot();
    }
    // The exchange leaves the list empty, so that one sitting can fill several sheets in turn.
    void Save(const std::string& name, int columns) { _studio.SaveSheet(name, std::exchange(_pictures, {}), columns); }

private:
    Studio& _studio;
    Entity& _set;
    Handle<Entity> _person;
    std::vector<Pixels> _pictures;
    float _speed = 0;
};

void ShowEveryone(Sitting& sitting, const std::string& sheet, float height, float metres, float yaw, int columns)
{
    for (const std::string& name : kCast)
    {
        sitting.Call(name);
        // The first framing puts the camera straight ahead, where the gaze settles on it during
        // the second of waiting. The next one measures the settled head and swings round by `yaw`
        // just before the picture.
        sitting.Frame(height, metres);
        sitting.Wait(1);
        sitting.Frame(height, metres, yaw);
        sitting.ShootOpenEyed();
    }
    sitting.Save(sheet, columns);
}

} // namespace

void ShowCast(Studio& studio)
{
    {
        // The block ends this sitting, and so removes its set, before the one for the group builds
        // its own.
        Sitting sitting(studio, 280, 640);
        ShowEveryone(sitting, "cast", 2, 2.2f, 0, 7);
        ShowEveryone(sitting, "cast-behind", 2, 2.2f, 130, 7);
        ShowEveryone(sitting, "cast-at-4m", 2.1f, 4, 20, 7);
        ShowEveryone(sitting, "cast-at-12m", 2.1f, 12, -20, 7);
    }
    Sitting sitting(studio, 1920, 720);
    for (std::size_t i = 0; i < kCast.size(); ++i)
    {
        sitting.Call(kCast[i], true);
        // Thirteen people stand 0.58 m apart from x = 3.48 to -3.48, with every second one 0.4 m
        // nearer the camera.
        sitting.Person().SetPosition({(6 - static_cast<float>(i)) * 0.58f, 0, i % 2 == 0 ? 0 : 0.4f});
    }
    studio.Aim({0, 1.5f, 7}, {0, 0.95f, 0}, 25);
    sitting.Wait(1);
    studio.Shoot("cast-side-by-side");
}

void ShowFaces(Studio& studio)
{
    Sitting sitting(studio, 400, 460);
    ShowEveryone(sitting, "faces", 0.34f, 1, 0, 5);
    ShowEveryone(sitting, "faces-turned", 0.8f, 1, -30, 5);
}

void ShowEmotions(Studio& studio)
{
    Sitting sitting(studio, 280, 400);
    for (const char* name : {"Amber", "Kenny", "Marcel", "Sharon"})
        for (const char* emotion : {"IsStandingStill", "IsHappy", "IsDisappointed", "IsAnnoyed", "IsSurprisedPositive",
                                    "IsSurprisedNegative", "IsThankful"})
        {
            sitting.Call(name).SetBool(emotion, true);
            // Five short waits make 1.5 s for the emotion to show, and aiming again after each
            // keeps the moving head in the picture.
            for (int settle = 0; settle < 5; ++settle)
            {
                sitting.Wait(0.3f);
                sitting.Frame(0.55f, 1);
            }
            sitting.ShootOpenEyed();
        }
    sitting.Save("emotions", 7);
}

/// Each row looks at the camera, then 12 and 30 degrees past it, each time with the head and with the eyes alone.
void ShootEyeContact(Studio& studio, Sitting& sitting, float height)
{
    for (const char* name : {"Sami", "Johnny", "Hendrik", "Marcel"})
        for (const float yaw : {0.0f, 12.0f, 30.0f})
            for (const float headWeight : {1.0f, 0.0f})
            {
                sitting.Call(name);
                sitting.Frame(height, 3);
                Gaze& gaze = sitting.Person().Get<Gaze>();
                gaze.headWeight = headWeight;
                // With yaw 0 the body is turned away by 20 degrees, so that looking into the
                // camera takes a real turn of the gaze that Call aimed there. Otherwise the body
                // faces ahead and the target moves instead.
                sitting.Person().SetRotation(AxisAngle(kUp, yaw == 0 ? -20 : 0));
                // Turns the camera's position about the origin, where the person stands, so yaw is
                // the angle as the person sees it. The camera must be framed first.
                if (yaw != 0)
                    gaze.LookAt(AxisAngle(kUp, yaw) * studio.GetCamera().GetEntity().Position());
                sitting.Wait(1);
                sitting.ShootOpenEyed();
            }
}

void ShowEyeContact(Studio& studio)
{
    {
        Sitting sitting(studio, 240, 240);
        ShootEyeContact(studio, sitting, 0.4f);
        sitting.Save("looking-at-you-or-not", 6);
    }
    // The same, with as many pixels to a face as the trainee's camera gives in a window 720 pixels high.
    constexpr float kTraineeFieldOfViewDegrees = 52;
    constexpr int kTraineeRows = 720;
    constexpr int kSide = 160;
    // At 3 m, the distance used by ShootEyeContact, 52 degrees take in 2.93 m over 720 rows, so
    // the 160 rows of a picture take in 0.65 m.
    const float seen = 2 * 3 * std::tan(kTraineeFieldOfViewDegrees / 2 * kRadiansPerDegree) * kSide / kTraineeRows;
    Sitting sitting(studio, kSide, kSide);
    ShootEyeContact(studio, sitting, seen);
    sitting.Save("looking-at-you-or-not-as-seen", 6);
}

void ShowGestures(Studio& studio)
{
    const struct
    {
        const char* parameter;
        const char* person;
        // Seconds from the trigger to the first picture and then between pictures: the headshake
        // is caught from 0.22 to 1.12 s.
        float first, apart;
    } gestures[] = {{"DoHeadshake", "Danielle", 0.22f, 0.15f},
                    {"DoNod", "Kim", 0.14f, 0.13f},
                    {"DoStartled", "Amber", 0.1f, 0.25f},
                    {"DoConfused", "Johnny", 0.3f, 0.3f},
                    {"DoDismissal", "Hind", 0.22f, 0.24f},
                    {"DoCough", "Hendrik", 0.4f, 0.2f},
                    {"DoUpset", "Kenny", 0.2f, 0.25f},
                    {"DoComplaint", "Marcel", 0.3f, 0.25f},
                    {"IsBrowsing", "Sami", 2.5f, 2}};
    Sitting sitting(studio, 280, 330);
    for (const auto& gesture : gestures)
    {
        Animator& animator = sitting.Call(gesture.person);
        sitting.Frame(1.05f, 1.6f, 12);
        sitting.Wait(1);
        if (std::string_view(gesture.parameter) == "IsBrowsing")
            sitting.Person().Get<Gaze>().ClearTarget();
        animator.SetBool(gesture.parameter, true);
        for (int shot = 0; shot < 7; ++shot)
        {
            sitting.Wait(shot == 0 ? gesture.first : gesture.apart);
            sitting.Shoot();
        }
        // The position comes from the address, so `gesture` must stay a reference. Each third
        // gesture saves a sheet; a count that is not a multiple of three would leave the last
        // pictures unsaved.
        if (const auto count = &gesture - gestures + 1; count % 3 == 0)
            sitting.Save("gestures-" + std::to_string(count / 3), 7);
    }
}

void ShowWalking(Studio& studio)
{
    Sitting sitting(studio, 240, 400);
    const auto film = [&](float speed, float turnRate, float apart, float yaw) {
        for (int shot = 0; shot < 8; ++shot)
        {
            sitting.Travel(speed, turnRate, apart);
            sitting.Frame(1.95f, 2.4f, yaw);
            sitting.Shoot();
        }
    };
    const auto call = [&](const char* name) {
        sitting.Call(name);
        sitting.Person().Get<Gaze>().ClearTarget();
    };
    for (const auto& [name, yaw] : {std::pair{"Johnny", 90.0f}, {"Hind", 50.0f}, {"Kim", 0.0f}})
    {
        call(name);
        sitting.Travel(1.15f, 0, 2);
        film(1.15f, 0, 1 / 15.0f, yaw);
        // Stops, as the next person would otherwise start with the speed left in the sitting.
        sitting.Travel(0, 0, 1);
    }
    sitting.Save("walking", 8);

    call("Marcel");
    film(1.15f, 0, 0.12f, 90);
    film(0, 0, 0.15f, 90);
    sitting.Travel(0, 0, 1);
    // 140 degrees a second over eight pictures 0.16 s apart makes about half a turn on the spot.
    film(0, 140, 0.16f, 90);
    sitting.Save("starting-stopping-turning", 8);
}

void ShowHandling(Studio& studio)
{
    const std::string products = "store_bundles/store";
    Sitting sitting(studio, 280, 400);
    for (const Vec3 shelf : {Vec3(0.1f, 1.3f, 0.8f), Vec3(0.1f, 0.4f, 0.8f)})
    {
        sitting.Call("Danielle");
        sitting.Person().Get<Gaze>().ClearTarget();
        Holdable& can = sitting.Prop("store_bundles/guest_products", "Item_Sodacan", shelf);
        sitting.Person().Get<Hands>().PickUp(Side::Right, can);
        studio.Aim({2.3f, 1.3f, 1}, {0, 0.92f, 0.3f}, 46);
        for (int shot = 0; shot < 7; ++shot)
        {
            sitting.Wait(0.32f);
            sitting.Shoot();
        }
    }
    sitting.Save("picking-up", 7);

    std::vector<std::pair<std::string, std::string>> things{{products, "CarrierBag"}};
    for (const char* item : {"Item_Bag_Guest", "Item_Umbrella", "Item_Sodacan"})
        things.emplace_back("store_bundles/guest_products", item);
    for (const char* product :
         {"Camping-Reisbidon", "Electronica-Gpsnotouchscreen", "Wintersport-Skies", "Wintersport-Snowboard",
          "Jassen-Gelejas", "Tassen-Treinrugtas", "Schoenen-Vikingschoenen", "Camping-Viskoelbox", "Tools-Grotebijl",
          "Brillen-Zonnebril1", "Camping-Trekkingslaapzak", "Broeken-Wandelbroek", "Kleding-Shirtmetprint",
          "Klimmen-Klimtouw", "Sport-Skeelers", "Camping-Kamppan", "Tools-Survivalmes"})
        things.emplace_back(products, std::string("Product-") + product);
    // The 21 things fill three rows, and the remainder starts the cast again at the fourteenth.
    for (std::size_t i = 0; i < things.size(); ++i)
    {
        // Items go in the left hand, the carrier bag and the products in the right, and the camera
        // swings to one side or the other with the hand.
        const Side side = things[i].second.starts_with("Item") ? Side::Left : Side::Right;
        sitting.Call(kCast[i % kCast.size()]);
        sitting.Person().Get<Hands>().PickUp(side, sitting.Prop(things[i].first, things[i].second));
        sitting.Frame(1.8f, 2, 35 * SignOf(side));
        sitting.Wait(1);
        sitting.Shoot();
    }
    sitting.Save("holding", 7);

    for (const char* item : {"", "Item_Sodacan", "Item_Umbrella", "Item_Bag_Guest"})
        for (const float yaw : {-80.0f, -30.0f, 25.0f})
        {
            sitting.Call("Kim");
            auto& hands = sitting.Person().Get<Hands>();
            if (*item != 0)
                hands.PickUp(Side::Left, sitting.Prop("store_bundles/guest_products", item));
            sitting.Wait(0.5f);
            // The palm is measured after the hand has had half a second to take its pose, and the
            // camera is then put a metre from it.
            const Vec3 palm = hands.PalmPosition(Side::Left);
            studio.Aim(palm + FromEuler({-20, yaw, 0}) * kForward, palm, 20);
            sitting.Shoot();
        }
    sitting.Save("hands", 6);
}

void ShowSpeaking(Studio& studio)
{
    Sitting sitting(studio, 200, 260);
    for (const std::string name : {"Sami", "Bastiaan"})
    {
        sitting.Call(name);
        sitting.Frame(0.3f, 1);
        auto& voice = sitting.Person().Add<AudioSource>(sitting.Get<AudioClip>(
            "guests/" + Base::ToLower(name) + "_audio_en_us",
            "kenmerkpassendbehoefte_" + std::string(name == "Sami" ? "reisbidon" : "survivalmes")));
        sitting.Person().Get<LipSync>().SetSource(voice);
        voice.Play();
        // Twenty pictures cover two seconds and fill two rows for each person.
        for (int shot = 0; shot < 20; ++shot)
        {
            sitting.Wait(0.1f);
            sitting.Shoot();
        }
    }
    sitting.Save("speaking", 10);
}

void ShowPeople(Studio& studio)
{
    for (const auto show :
         {ShowCast, ShowFaces, ShowEmotions, ShowEyeContact, ShowGestures, ShowWalking, ShowHandling, ShowSpeaking})
        show(studio);
}

} // namespace Gallery
