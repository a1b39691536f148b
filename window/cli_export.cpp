#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "DisplayLayers.h"
#include "BattlefieldPainter.h"
#include "ExportImage.h"
#include "SaveFile.h"
#include "LoadPipeline.h"
#include "ReadFile.h"
#include "basMap.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>

// Loads FILE as Open Scenario would and draws the whole battlefield with
// every layer on, without the hex cursor.
int RunExportImage(const QString& output, int zoomLevel, const QString& file) {
    Battlefield m = StartingBattlefield();
    const int loaded = OpenBattlefieldArgument(m, file, QT_TRANSLATE_NOOP("CommandLine", "export"), &std::cout);
    if (loaded == ExitFailed) return loaded;
    const std::string problem = ExportBattlefieldImage(m, ArgumentBytes(output), zoomLevel, DisplayLayers{});
    if (!problem.empty()) {
        std::fprintf(stderr, "skirmark: %s\n", EscapeControls(problem).c_str());
        return ExitFailed;
    }
    return loaded;
}

namespace {

// The picture of battlefield m that a preview of `size` pixels is shrunk
// from: at the smallest zoom level whose image is at least that large (the
// largest level when none is), and, for a battlefield so large that even
// that image would be more than twice the size, drawn at a smaller scale.
QImage PreviewSource(const Battlefield& m, int size) {
    RenderSettings settings;
    settings.CursorVisible = false;
    settings.WholeLastRow = true;
    QSize device;
    for (int level = 1; level <= 11; ++level) {
        settings.ZoomLevel = level;
        device = BattlefieldRenderer::MapDeviceSize(m, settings);
        if (std::max(device.width(), device.height()) >= size) break;
    }
    const int longer = std::max(device.width(), device.height());
    if (longer > 2 * size) {
        settings.PixelsPerTwip *= 2.0 * size / longer;
        device = BattlefieldRenderer::MapDeviceSize(m, settings);
    }
    QImage image(device, QImage::Format_RGB32);
    if (image.isNull()) return image;
    BattlefieldRenderer renderer(m);
    renderer.Render(image, QPoint(0, 0), settings);
    return image;
}

}  // namespace

// The whole battlefield fitted into size x size pixels (its longer side is
// size), for file managers' previews.
int RunExportThumbnail(const QString& output, int size, const QString& file) {
    // File managers run previews on every file shown, downloads included,
    // and read nothing of what they say: no message of the load is printed
    // or kept (a file of junk may bring millions).
    // Only a file of a few megabytes is read; anything larger, or anything
    // but a regular file, gives no battlefield.
    Battlefield m = StartingBattlefield();
    const int loaded = OpenBattlefieldArgument(m, file, QT_TRANSLATE_NOOP("CommandLine", "preview"), nullptr, [](const std::string& path) {
        return ReadRegularFileUpTo(path, LargestPreviewFile);
    });
    if (loaded == ExitFailed) return loaded;
    const QImage drawn = PreviewSource(m, size);
    QByteArray png;
    QBuffer buffer(&png);
    SaveFile out(ArgumentBytes(output));
    if (drawn.isNull()) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "not enough memory for a preview of %1 pixels"), {std::to_string(size)});
        return ExitFailed;
    }
    if (!buffer.open(QIODevice::WriteOnly) ||
        !drawn.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&buffer, "PNG")) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "the preview could not be made"));
        return ExitFailed;
    }
    if (!out.Open() || !out.Write(png.constData(), static_cast<std::size_t>(png.size())) || !out.Commit()) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "cannot write %1: %2"), {Quoted(output), EscapeControls(out.Error())});
        return ExitFailed;
    }
    return loaded;
}

namespace {

[[noreturn]] void EndPreview(int) { ::_exit(ExitFailed); }

// Lowers a limit of the process to at most value (never raises one).
void LowerLimit(int resource, rlim_t soft, rlim_t hard) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0) return;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < hard) hard = limit.rlim_max;
    limit.rlim_cur = std::min(soft, hard);
    limit.rlim_max = hard;
    ::setrlimit(resource, &limit);
}

}  // namespace

void LimitPreview() {

    // Past the limits the preview ends with the failure status: no file
    // makes it run for long or take much memory.
    std::signal(SIGXCPU, EndPreview);
    std::signal(SIGALRM, EndPreview);
#if !defined(__SANITIZE_ADDRESS__)
    // (AddressSanitizer's shadow memory alone is larger than the limit.)
    LowerLimit(RLIMIT_AS, PreviewMemory, PreviewMemory);
#endif
    LowerLimit(RLIMIT_CPU, PreviewSeconds, PreviewSeconds + 1);
    ::alarm(PreviewSeconds);
    // One memory arena: each thread's own would claim 64 MB of the address space.
    ::mallopt(M_ARENA_MAX, 1);
}
