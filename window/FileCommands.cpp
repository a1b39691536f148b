// File > Open Scenario, and a file given on the command line.
#include "LoadPipeline.h"
#include "basFilenames.h"
#include "basMap.h"
#include "frmMap.h"

#include "CommandLine.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>

#include <filesystem>
#include <system_error>

void frmMap::mnuFileOpen_Click() {
    try {
        FileDialogOptions options;
        options.Save = false;
        options.Title = "Save Scenario";
        options.Filter = "Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*";
        options.DefaultExtension = "*.scn";
        options.InitialFolder = map_.LastDirectory;
        options.FileName.clear();
        options.MustExist = true;
        const std::optional<std::string> path = ChooseFile(options);
        if (!path) return;
        map_.LastDirectory = FolderOf(*path);
        OpenScenario(*path);
    } catch (...) {
        // The load reports its own errors; the command itself ends silently.
    }
}

void frmMap::OpenFromCommandLine(const QString& path) {
    try {
        // A full path, so that Save Scenario later writes where the file came from.
        std::error_code error;
        const std::filesystem::path given(ArgumentBytes(path));
        std::filesystem::path absolute = std::filesystem::absolute(given, error);
        if (error) absolute = given;
        const std::string fullPath = absolute.lexically_normal().string();
        map_.LastDirectory = FolderOf(fullPath);
        OpenScenario(fullPath);
    } catch (...) {
    }
}

namespace {

// The one local file a drop carries, or an empty text.
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    return urls.front().toLocalFile();
}

}  // namespace

void frmMap::dragEnterEvent(QDragEnterEvent* event) {
    if (!InTheMiddleOfWork() && !DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void frmMap::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (InTheMiddleOfWork() || path.isEmpty()) return;
    event->acceptProposedAction();
    OpenFromCommandLine(path);
}
