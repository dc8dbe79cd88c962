/*
 * Shows a world in a window and runs it frame by frame: input is read, the world takes a step, and
 * the result is drawn. The native window ignores Qt's own requests to draw, so that pictures come
 * about when `Draw` or `Grab` asks for them. Drawables report their changes to the scene or the
 * screens, which are synced before rendering.
 */
#include "view/Window.h"

#include "base/Files.h"
#include "engine/audio/Audio.h"
#include "engine/net/Browser.h"
#include "engine/ui/Ui.h"
#include "view/Desktop.h"
#include "view/InputRouter.h"
#include "view/scene/SceneView.h"

#include <QAnimationDriver>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>
#include <QScreen>

#include <chrono>
#include <thread>

namespace View
{
namespace
{

constexpr QSize kSmallestWindow(480, 270);
constexpr int kWindowSystemPatienceMs = 5000;

/// Runs the screens' animations by the world's real time, so that a stepped world gives the same pictures every time.
class AnimationClock final : public QAnimationDriver
{
public:
    explicit AnimationClock(const Engine::Time& time) : _time(time) { install(); }

    void Skip(qint64 ms) { _skippedMs += ms; }
    // Counts from the start and includes skipped time: started at 2.5 s, it gives 16 at 2.516 s,
    // and 416 once 400 have been skipped.
    [[nodiscard]] qint64 elapsed() const override { return NowMs() - _startMs; }

private:
    [[nodiscard]] qint64 NowMs() const { return qRound64(_time.RealSeconds() * 1000) + _skippedMs; }
    void start() override
    {
        _startMs = NowMs();
        QAnimationDriver::start();
    }

    const Engine::Time& _time;
    qint64 _skippedMs = 0;
    qint64 _startMs = 0;
};

} // namespace

/// Qt's window. It draws only when asked to, so that the world alone sets the pace.
class Window::Native final : public QQuickWindow
{
public:
    Native(Engine::World& shown, const WindowSettings& settings)
        : world(shown), animations(world.GetTime()),
          root(qml.Create("Root", {{"parent", QVariant::fromValue(contentItem())}})),
          resources(qml, PartOf<QQuick3DObject>(*root, "world")), scene(world, qml, resources, *root),
          screens(world, qml, resources, *root, QString::fromStdString(settings.extraScreenFolder))
    {
        // The router hands events to the base class, since `event` below would put them into its
        // queue again.
        if (settings.takesInput)
            input.emplace(world, *this, screens, [this](QEvent& event) { QQuickWindow::event(&event); });
        _onChange = world.Get<Engine::DrawChanges>().Happened.Subscribe(
            [this](Engine::Drawable& drawable, Engine::DrawChange change) { Notice(drawable, change); });
        for (Engine::Drawable* drawable : world.FindAll<Engine::Drawable>())
            Notice(*drawable, Engine::DrawChange::Looks);

        // A scene that is drawn straight into the window leaves its depths there, and near things would hide the
        // screens.
        QQuickGraphicsConfiguration graphics;
        graphics.setDepthBufferFor2D(false);
        setGraphicsConfiguration(graphics);

        setTitle(QString::fromStdString(settings.title));
        setIcon(QIcon(Qml::AssetPath("ui/Kestrow/mark.svg")));
        // A window that is asked for smaller than the smallest size may be so: 400 by 600 gives a
        // minimum of 400 by 270.
        setMinimumSize(kSmallestWindow.boundedTo({settings.width, settings.height}));
        resize(settings.width, settings.height);
        show();
        if (input)
            requestActivate();
        Await([this] { return isExposed(); });
    }

    /// Lets the window system answer, and then tells the world how things stand.
    void Await(const std::function<bool()>& done)
    {
        // Gives up after the wait without an error, and the world is told the size that the window
        // then has.
        for (const QDeadlineTimer deadline(kWindowSystemPatienceMs); !done() && !deadline.hasExpired();)
        {
            QGuiApplication::sync();
            std::this_thread::yield();
        }
        ShareDisplay();
    }

    void ShareDisplay()
    {
        Engine::Display& display = world.Get<Engine::Display>();
        display.size = glm::max(Engine::Vec2(width(), height()), Engine::Vec2(1));
        display.desktopSize = {screen()->size().width(), screen()->size().height()};
        display.dotsPerInch = static_cast<float>(screen()->physicalDotsPerInch());
        world.Get<Engine::Input>().SetScreenSize(display.size);
        // The world's wish is carried out here, and a change by the user is written back in
        // `event`. Without that, the next call would undo what the user did.
        if (display.fullScreen != (windowState() == Qt::WindowFullScreen))
            setWindowState(display.fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
    }

    void Sync()
    {
        scene.Tidy();
        screens.Sync();
        scene.Sync();
        resources.FinishDecoding();
    }

    void Render()
    {
        if (animations.isRunning())
            animations.advance();
        // Goes past `event`, which swallows the requests that Qt sends, also one that `update`
        // brings about.
        QEvent request(QEvent::UpdateRequest);
        update();
        QQuickWindow::event(&request);
    }

    void LogProblems()
    {
        for (std::string& problem : qml.TakeProblems())
            world.GetLog().Error(std::move(problem));
    }

    // The order matters: members are built from top to bottom and use those above them, such as
    // `root`, which `qml` makes. They are destroyed in reverse, so that the router goes before the
    // screens it refers to.
    Engine::World& world;
    AnimationClock animations;
    Qml qml;
    std::unique_ptr<QObject> root;
    Resources resources;
    SceneView scene;
    ScreensView screens;
    std::optional<InputRouter> input;

private:
    void Notice(Engine::Drawable& drawable, Engine::DrawChange change)
    {
        if (auto* widget = dynamic_cast<Engine::Widget*>(&drawable))
            screens.Notice(*widget, change);
        else if (auto* stick = dynamic_cast<Engine::TouchStick*>(&drawable))
            screens.Notice(*stick);
        else
            scene.Notice(drawable, change);
    }

    bool event(QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::UpdateRequest: return true;
        case QEvent::Close:
            // Closing is left to the world: the window stays, and `Run` ends once it sees that the
            // world has quit.
            event->ignore();
            world.Quit();
            return true;
        case QEvent::WindowStateChange:
            world.Get<Engine::Display>().fullScreen = windowState() == Qt::WindowFullScreen;
            break;
        default:
            // Without a router, input is swallowed. With one, what it keeps stops here and reaches
            // Qt Quick later through its `deliver`, and the rest goes on to Qt at once.
            if (input ? input->Take(*event) : event->isInputEvent())
                return true;
        }
        return QQuickWindow::event(event);
    }

    Base::Subscription _onChange;
};

Window::Window(Engine::World& world, const WindowSettings& settings)
{
    // Starts Qt, without which no window can be made, so it comes before `Native`.
    world.Get<Engine::Display>().graphics = ConnectToDesktop();
    _native = std::make_unique<Native>(world, settings);
}

Window::~Window() = default;

void Window::Run()
{
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // Swapping usually waits for the screen. Where it does not, this keeps the game from using every core for nothing.
    constexpr double kPaceMargin = 0.9;

    _native->world.Get<Engine::Audio>().OpenDevice();
    const Base::Subscription onBrowse = _native->world.Get<Engine::Browser>().Opened.Subscribe(
        [](const std::string& address) { QDesktopServices::openUrl(QUrl(QString::fromStdString(address))); });
    for (Clock::time_point last = Clock::now(); !_native->world.HasQuit();)
    {
        // At a target of 60 a frame starts no sooner than 15 ms after the last one, and a swap
        // that waits for the screen takes up the rest of the 16.7 ms.
        std::this_thread::sleep_until(last +
                                      Seconds(kPaceMargin / _native->world.Get<Engine::Display>().targetFrameRate));
        const Clock::time_point now = Clock::now();
        // Measured from start to start, so that sleeping and drawing count as time for the world.
        Frame(Seconds(now - std::exchange(last, now)).count());
    }
}

void Window::Frame(double seconds)
{
    ReadInput();
    _native->world.Step(seconds);
    Draw();
}

void Window::ReadInput()
{
    QCoreApplication::processEvents();
    _native->ShareDisplay();
    if (_native->input)
        _native->input->Flush();
}

void Window::Draw()
{
    // Timers, animations and the window system's news also reach a window that is only ever drawn.
    QCoreApplication::processEvents();
    // No event loop of Qt's is running here, so objects marked with `deleteLater` could otherwise
    // stay.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _native->Sync();
    _native->Render();
    // Only a drawn frame has freed what the scenes before it left behind.
    if (_native->scene.TakeMemoryToReturn())
        ReturnFreedMemory();
    _native->LogProblems();
}

Engine::Pixels Window::Grab()
{
    // A still picture should not catch a switch or a colour halfway.
    constexpr int kSettleMs = 400;
    // The first sync lets the changes start their animations, so that the time skipped below falls
    // within them. Skipped earlier, it would pass before they begin.
    _native->Sync();
    QCoreApplication::processEvents();
    _native->animations.Skip(kSettleMs);
    Draw();
    const QImage image = _native->grabWindow().convertToFormat(QImage::Format_RGBX8888);
    // Four bytes to a pixel leave no padding between the rows, so the picture can be copied in one
    // piece.
    return {image.width(), image.height(), {image.constBits(), image.constBits() + image.sizeInBytes()}};
}

void Window::SavePicture(const std::string& path)
{
    const Engine::Pixels pixels = Grab();
    QBuffer png;
    const QImage image(pixels.rgba.data(), pixels.width, pixels.height, QImage::Format_RGBX8888);
    if (!image.save(&png, "PNG") || !Base::WriteFile(path, png.data().toStdString()))
        throw Base::Error("The picture " + path + " cannot be written.");
}

void Window::Resize(int width, int height)
{
    // The old minimum could keep the window from getting smaller, so it is changed first.
    _native->setMinimumSize(kSmallestWindow.boundedTo({width, height}));
    _native->resize(width, height);
    // The content takes on the new size once the window system has answered, not when the size is
    // asked for.
    _native->Await([&] { return _native->contentItem()->size() == QSizeF(width, height); });
    // The driver notices the new size only as it swaps.
    Draw();
}

std::optional<Engine::Vec2> Window::Locate(const std::string& path, Engine::Vec2 spot) const
{
    const Engine::Widget* widget = _native->world.Get<Engine::Ui>().Find(path);
    const std::optional<Engine::Vec2> point = widget ? _native->screens.Locate(*widget, spot) : std::nullopt;
    if (!point)
        return std::nullopt;
    // From the window's units to the display's pixels on the desktop: a global position of (100,
    // 50) at a scale of 2 becomes (200, 100).
    const QPointF pixel = _native->mapToGlobal(QPointF(point->x, point->y)) * _native->devicePixelRatio();
    return Engine::Vec2(pixel.x(), pixel.y());
}

} // namespace View
