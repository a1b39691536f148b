// The battlefield view inside the main window, zoom and layer toggles, image export.
#include "DisplayLayers.h"
#include "ExportFile.h"
#include "ExportImage.h"
#include "MapView.h"
#include "basFilenames.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace {

// The Display toggles: each check mark is one field of the layer state.
struct LayerToggle {
    const char* Item;
    bool DisplayLayers::*Field;
};
constexpr LayerToggle kLayerToggles[] = {
    {"mnuBattlefieldDisplayCursor", &DisplayLayers::Cursor},
    {"mnuBattlefieldDisplayHexBorders", &DisplayLayers::HexBorders},
    {"mnuBattlefieldDisplayMapAreaBorders", &DisplayLayers::MapAreaBorders},
    {"mnuBattlefieldDisplayNumbers", &DisplayLayers::Numbers},
    {"mnuBattlefieldDisplayObjects", &DisplayLayers::Objects},
    {"mnuBattlefieldDisplayTerrain", &DisplayLayers::Terrain},
};

}  // namespace

void frmMap::CreateMapView() {
    view_ = new MapView(picMapFrame_, Map(), Ui());
    view_->SetZoomItems(MenuItem(QStringLiteral("mnuBattlefieldZoomIn")), MenuItem(QStringLiteral("mnuBattlefieldZoomOut")));
    connect(MenuItem(QStringLiteral("mnuBattlefieldZoomIn")), &QAction::triggered, this, [this] { ZoomFromMenuItem(1); });
    connect(MenuItem(QStringLiteral("mnuBattlefieldZoomOut")), &QAction::triggered, this, [this] { ZoomFromMenuItem(-1); });
    // A menu hides before it triggers the item chosen in it; a shortcut
    // triggers the item with every menu closed.
    for (QObject* holder : MenuItem(QStringLiteral("mnuBattlefieldZoomIn"))->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder)) {
            connect(menu, &QMenu::aboutToHide, this, [this] {
                menuClosing_ = true;
                QTimer::singleShot(0, this, [this] { menuClosing_ = false; });
            });
        }
    }
    // A scroll moves the map under a pointer that stays put.
    connect(view_, &MapView::Scrolled, this, [this] { FollowPointer(); });

    for (const LayerToggle& toggle : kLayerToggles) {
        QAction* item = MenuItem(QString::fromLatin1(toggle.Item));
        // The menu shows the layer state; both start ticked and persist across loads.
        item->setChecked(ShownLayers().*toggle.Field);
        const bool isCursor = toggle.Field == &DisplayLayers::Cursor;
        const auto field = toggle.Field;
        // The item has already reversed its check mark when triggered arrives.
        connect(item, &QAction::triggered, this, [this, field, isCursor](bool checked) {
            if (!isCursor) SetPointer(PointerShape::Busy);
            ShownLayers().*field = checked;
            if (field == &DisplayLayers::Objects) {
                Battlefield& m = Map();
                for (std::int32_t k = 1; k <= m.ObjectCount && k < static_cast<std::int32_t>(m.ObjectControls.size()); ++k)
                    m.ObjectControls[static_cast<std::size_t>(k)].Enabled = checked;
            }
            view_->LayersChanged();
            if (!isCursor) SetPointer(PointerShape::Map);
        });
    }
}

void frmMap::ZoomFromMenuItem(int step) {
    if (!view_) return;
    if (menuClosing_)
        step > 0 ? view_->ZoomIn() : view_->ZoomOut();
    else
        view_->ZoomAround(step, view_->KeyboardZoomAnchor());
    // The cursor and the status name the hex now under the pointer.
    FollowPointer();
}

void frmMap::mnuFileExportImage_Click() {
    Battlefield& m = Map();
    // No battlefield (a failed load leaves the item enabled), or one too
    // large for the format: said before the file dialog, as Print and Export
    // PDF do, not after a file was chosen for nothing.
    if (const std::string problem = ExportImageProblem(m, m.ZoomLevel); !problem.empty()) {
        ShowMessage(tr("Export Image").toStdString(), problem, MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    const std::optional<std::string> path = ChooseExportFile(
        QT_TR_NOOP("Export Image"), QT_TR_NOOP("PNG Images (*.png)|*.png|All Files (*.*)|*.*"), ".png");
    if (!path) return;
    // A large picture takes a while: the progress bar follows its rows.
    RunShowingProgress(QT_TR_NOOP("Export Image"), QT_TR_NOOP("Exporting Image..."),
                       [&](const std::function<void(int, int)>& progress) {
                           return ExportBattlefieldImage(m, *path, m.ZoomLevel, ShownLayers(), progress);
                       });
}

std::optional<std::string> frmMap::ChooseExportFile(const char* strTitle, const char* strFilter,
                                                    const std::string& extension) {
    FileDialogOptions options;
    options.Save = true;
    options.Title = tr(strTitle).toStdString();
    options.Filter = tr(strFilter).toStdString();
    options.DefaultExtension = "*" + extension;
    // The proposed name is often that of an earlier export: replacing it is asked.
    options.ConfirmOverwrite = true;
    const ProposedExportFile proposed = ProposeExportFile(Map(), extension);
    options.InitialFolder = proposed.Folder;
    options.FileName = proposed.FileName;
    std::optional<std::string> path = ChooseFile(options);
    if (path) Map().LastDirectory = FolderOf(*path);
    return path;
}
