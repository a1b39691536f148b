// File > Open Scenario, a file given on the command line, and File > Recent Scenarios.
#include "LoadPipeline.h"
#include "TextArgs.h"
#include "PendingLoad.h"
#include "LoadStages.h"
#include "MapSheet.h"
#include "basFilenames.h"
#include "basMap.h"
#include "frmMap.h"

#include "CommandLine.h"
#include "Remembered.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QMenu>

#include <filesystem>
#include <system_error>

void frmMap::mnuFileOpen_Click() {
    try {
        FileDialogOptions options;
        options.Save = false;
        options.Title = tr("Save Scenario").toStdString();
        // The scenario dialog's two choices first; Open opens map sheets and games too.
        options.Filter =
            tr("Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*|Map Sheets (*.map)|*.map|Games (*.skg)|*.skg")
                .toStdString();
        options.DefaultExtension = "*.scn";
        options.InitialFolder = Map().LastDirectory;
        options.FileName.clear();
        options.MustExist = true;
        const std::optional<std::string> path = ChooseFile(options);
        if (!path) return;
        Map().LastDirectory = FolderOf(*path);
        OpenAnyFile(*path);
        NoteRecentScenario(*path);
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
        Map().LastDirectory = FolderOf(fullPath);
        OpenAnyFile(fullPath);
        NoteRecentScenario(fullPath);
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

bool frmMap::OpenInNewDocument(const std::string& path) {
    PendingLoad load(*this);
    OpenScenario(load.Map(), load.Ui(), path, load.Settings());
    return load.Shown();
}

bool frmMap::OpenBattlefieldText(const std::string& text, const std::string& fileName) {
    PendingLoad load(*this);
    OpenSheetText(load.Map(), load.Ui(), "New Map Sheet", text, load.Settings());
    if (!load.Shown()) return false;
    Map().ScenarioFileName = fileName;
    SetCaption(fileName.empty() ? std::string(ProgramName) : std::string(ProgramName) + " [" + BareFileName(fileName) + "]");
    return Map().TotalWidth > 0;
}

// ---- File > Recent Scenarios ----

void frmMap::BuildRecentMenu() {
    // Below Open Scenario, as the place where files are opened.
    QMenu* file = findChild<QMenu*>(QStringLiteral("mnuFile"));
    mnuFileRecent_ = new QMenu(tr("&Recent Scenarios"), this);
    mnuFileRecent_->setObjectName(QStringLiteral("mnuFileRecent"));
    mnuFileRecent_->setToolTipsVisible(true);
    file->insertMenu(MenuItem(QStringLiteral("mnuFileSave")), mnuFileRecent_);
    // The list as this run keeps it (the settings are read once, at start).
    connect(mnuFileRecent_, &QMenu::aboutToShow, this, [this] { RefreshRecentMenu(); });
    RefreshRecentMenu();
}

void frmMap::RefreshRecentMenu() {
    mnuFileRecent_->clear();
    const QStringList files = RecentScenarios();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        // The file's name with its extension (a map sheet and a scenario may
        // share a name); the whole path in the tooltip and the status line.
        QAction* item = mnuFileRecent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        item->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        item->setToolTip(path);
        connect(item, &QAction::triggered, this, [this, path] { OpenRecentScenario(path); });
    }
    mnuFileRecent_->menuAction()->setEnabled(!files.isEmpty());
}

void frmMap::OpenRecentScenario(const QString& path) {
    try {
        const std::string file = path.toStdString();
        // A file that has gone leaves the list before any load, which would
        // first throw away the battlefield now shown.
        if (!QFileInfo::exists(path)) {
            ShowMessage(tr("Open Scenario").toStdString(), WithArgs(tr("File not found: '%1'."), {file}),
                        MessageIcon::Exclamation, MessageButtons::Ok);
            ForgetRecentScenario(path);
            RefreshRecentMenu();
            return;
        }
        Map().LastDirectory = FolderOf(file);
        OpenAnyFile(file);
        if (Map().ScenarioFileName == file && Map().HexCount() > 0) {
            NoteRecentScenario(file);
        } else if (!QFileInfo::exists(path)) {
            // A file that has gone leaves the list; the load said why it failed.
            ForgetRecentScenario(path);
            RefreshRecentMenu();
        }
    } catch (...) {
    }
}

void frmMap::NoteRecentScenario(const std::string& path) {
    // Only a file that is now shown (or was just written) counts.
    if (Map().ScenarioFileName != path || Map().HexCount() <= 0) return;
    AddRecentScenario(QString::fromStdString(path));
    if (mnuFileRecent_) RefreshRecentMenu();
}
