#include "view/Desktop.h"

#include "view/Window.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QScopeGuard>
#include <xcb/xcb.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace View
{
namespace
{

constexpr const char* kNoDisplay = "Kestrow needs a display, but none can be opened: start it from a desktop session.";
constexpr const char* kNoOpenGl =
    "Kestrow needs OpenGL 3.3, but this display does not offer it: install a graphics driver.";

bool HasDisplay()
{
    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    const bool open = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return open;
}

/// On some broken drivers Qt gives up by aborting, from where no exception can be thrown.
void QuietlyUnlessFatal(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "%s\n", kNoOpenGl);
    std::_Exit(EXIT_FAILURE);
}

/// Pictures and the renderer's buffers are large, and come and go with every scene. By default the allocator raises
/// the size from which a block is mapped on its own to the largest that has been freed, so that after the first scene
/// such blocks are carved from the shared heap, whose gaps it keeps: memory grew by some 100 MB each time a lesson was
/// played again. From a fixed size on, a block is mapped on its own, and goes back to the system when it is freed.
void KeepLargeBlocksApart()
{
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void StartQt()
{
    KeepLargeBlocksApart();
    // Only X lets a program move the cursor, which mouse look needs. Drawing stays on the world's thread.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, false);

    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);

    // Qt keeps referring to its arguments, and cannot be started a second time, so all of this lasts until the exit.
    static int count = 1;
    static char name[] = "kestrow";
    static char* arguments[] = {name, nullptr};
    new QGuiApplication(count, arguments);
}

int VideoMegabytes(QOpenGLContext& context)
{
    constexpr GLenum kDedicatedKilobytes = 0x9047;
    GLint kilobytes = 0;
    if (context.hasExtension("GL_NVX_gpu_memory_info"))
        context.functions()->glGetIntegerv(kDedicatedKilobytes, &kilobytes);
    return kilobytes / 1024;
}

} // namespace

Engine::GraphicsInfo ConnectToDesktop()
{
    const QtMessageHandler usual = qInstallMessageHandler(QuietlyUnlessFatal);
    const auto restore = qScopeGuard([usual] { qInstallMessageHandler(usual); });
    if (!QCoreApplication::instance())
    {
        if (!HasDisplay())
            throw UnavailableError(kNoDisplay);
        StartQt();
    }

    QOffscreenSurface surface;
    QOpenGLContext context;
    if (!context.create() || context.format().version() < qMakePair(3, 3))
        throw UnavailableError(kNoOpenGl);
    surface.create();
    if (!context.makeCurrent(&surface))
        throw UnavailableError(kNoOpenGl);

    const auto text = [&](GLenum name) {
        return QByteArray(reinterpret_cast<const char*>(context.functions()->glGetString(name)));
    };
    const QByteArray device = text(GL_RENDERER);
    return {.device = device.toStdString(),
            .vendor = text(GL_VENDOR).toStdString(),
            .version = "OpenGL " + text(GL_VERSION).toStdString(),
            .memoryMegabytes = VideoMegabytes(context),
            .isSoftware = device.contains("llvmpipe") || device.contains("softpipe") || device.contains("Software")};
}

void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace View
