#include "frmMap.h"

#include "BattlefieldPainter.h"
#include "RulesTools.h"
#include "GameSession.h"
#include "MapView.h"
#include "ProgressBarWidget.h"
#include "Remembered.h"
#include "ScenarioDocument.h"
#include "WindowInterface.h"
#include "SheetEditor.h"
#include "TableLink.h"
#include "TextArgs.h"
#include "UnitPaletteDock.h"
#include "TerrainCatalogue.h"
#include "Twips.h"
#include "basFilenames.h"
#include "basMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QUndoStack>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One row of the menu table: "-" is a separator; an empty caption closes a submenu.
struct MenuRow {
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    bool Enabled;
    bool Checkable;
};

// Captions are exact, trailing spaces included; each is shown in the user's
// language (tr()).
constexpr MenuRow kFileMenu[] = {
    {"mnuFileCreate", QT_TRANSLATE_NOOP("frmMap", "&Create Battlefield...          "), "Ctrl+C", true, false},
    {"mnuFileNewMapSheet", QT_TRANSLATE_NOOP("frmMap", "&New Map Sheet..."), "Ctrl+N", true, false},
    {"mnuFileSeperator1", "-", "", true, false},
    {"mnuFileOpen", QT_TRANSLATE_NOOP("frmMap", "&Open Scenario"), "Ctrl+O", true, false},
    {"mnuFileSave", QT_TRANSLATE_NOOP("frmMap", "&Save Scenario          "), "Ctrl+S", false, false},
    {"mnuFileSaveAs", QT_TRANSLATE_NOOP("frmMap", "Save Scenario &As...          "), "Ctrl+A", false, false},
    {"mnuFileSaveMapSheetAs", QT_TRANSLATE_NOOP("frmMap", "Save &Map Sheet As..."), "", false, false},
    {"mnuFileExportImage", QT_TRANSLATE_NOOP("frmMap", "Export &Image..."), "", false, false},
    {"mnuFileExportPdf", QT_TRANSLATE_NOOP("frmMap", "Export P&DF..."), "", false, false},
    {"mnuFilePrint", QT_TRANSLATE_NOOP("frmMap", "&Print..."), "Ctrl+P", false, false},
    {"mnuFileSeperator2", "-", "", true, false},
    {"mnuFileExit", QT_TRANSLATE_NOOP("frmMap", "E&xit          "), "Ctrl+X", true, false},
};
// Undo and Redo name the step they take back or make again.
constexpr MenuRow kEditMenu[] = {
    {"mnuEditUndo", QT_TRANSLATE_NOOP("frmMap", "&Undo"), "Ctrl+Z", false, false},
    {"mnuEditRedo", QT_TRANSLATE_NOOP("frmMap", "&Redo"), "Ctrl+Shift+Z", false, false},
    // The map-sheet editor's, while the terrain palette is shown: the usual
    // Ctrl+X, Ctrl+C and Ctrl+A are Exit, Create Battlefield and Save Scenario As.
    {"mnuEditSeperator1", "-", "", true, false},
    {"mnuEditCut", QT_TRANSLATE_NOOP("frmMap", "Cu&t"), "Shift+Del", false, false},
    {"mnuEditCopy", QT_TRANSLATE_NOOP("frmMap", "&Copy"), "Ctrl+Ins", false, false},
    {"mnuEditPaste", QT_TRANSLATE_NOOP("frmMap", "&Paste"), "Shift+Ins", false, false},
    {"mnuEditDelete", QT_TRANSLATE_NOOP("frmMap", "&Delete"), "Del", false, false},
    {"mnuEditSelectAll", QT_TRANSLATE_NOOP("frmMap", "Select &All"), "Ctrl+Shift+A", false, false},
    {"mnuEditFlipSelection", QT_TRANSLATE_NOOP("frmMap", "&Flip Selection"), "Ctrl+Shift+F", false, false},
    {"mnuEditMirrorSelection", QT_TRANSLATE_NOOP("frmMap", "&Mirror Selection"), "Ctrl+Shift+M", false, false},
};
constexpr MenuRow kBattlefieldMenu[] = {
    {"mnuBattlefieldAddObject", QT_TRANSLATE_NOOP("frmMap", "&Add Object...          "), "", false, false},
    {"mnuBattlefieldEditTerrain", QT_TRANSLATE_NOOP("frmMap", "&Edit Terrain"), "", false, true},
    // The catalogue's pictures in a dock, dragged onto hexes to place units.
    {"mnuBattlefieldUnitPalette", QT_TRANSLATE_NOOP("frmMap", "Unit &Palette"), "", true, true},
    {"mnuBattlefieldUnderlayImage", QT_TRANSLATE_NOOP("frmMap", "&Underlay Image..."), "", false, false},
    {"mnuBattlefieldSeperator1", "-", "", true, false},
    {"mnuBattlefieldZoomIn", QT_TRANSLATE_NOOP("frmMap", "Zoom &In"), "", false, false},
    {"mnuBattlefieldZoomOut", QT_TRANSLATE_NOOP("frmMap", "Zoom &Out"), "", false, false},
    {"mnuBattlefieldSeperator2", "-", "", true, false},
    {"mnuBattlefieldDisplayCursor", QT_TRANSLATE_NOOP("frmMap", "Display Cursor?"), "", false, true},
    {"mnuBattlefieldDisplayHexBorders", QT_TRANSLATE_NOOP("frmMap", "Display Hex Borders?"), "", false, true},
    {"mnuBattlefieldDisplayMapAreaBorders", QT_TRANSLATE_NOOP("frmMap", "Display Map Area Borders?"), "", false, true},
    {"mnuBattlefieldDisplayNumbers", QT_TRANSLATE_NOOP("frmMap", "Display Numbers?"), "", false, true},
    {"mnuBattlefieldDisplayObjects", QT_TRANSLATE_NOOP("frmMap", "Display Objects?"), "", false, true},
    {"mnuBattlefieldDisplayTerrain", QT_TRANSLATE_NOOP("frmMap", "Display Terrain?"), "", false, true},
};
constexpr MenuRow kGameMenu[] = {
    {"mnuGameNewGame", QT_TRANSLATE_NOOP("frmMap", "&New Game..."), "", false, false},
    {"mnuGameSeperator1", "-", "", true, false},
    {"mnuGameSaveGame", QT_TRANSLATE_NOOP("frmMap", "&Save Game"), "Ctrl+G", false, false},
    {"mnuGameSaveGameAs", QT_TRANSLATE_NOOP("frmMap", "Save Game &As..."), "", false, false},
    {"mnuGameSeperator2", "-", "", true, false},
    {"mnuGameEndTurn", QT_TRANSLATE_NOOP("frmMap", "End &Turn"), "Ctrl+T", false, false},
    {"mnuGameAddNote", QT_TRANSLATE_NOOP("frmMap", "Add N&ote..."), "", false, false},
    {"mnuGameSeperator3", "-", "", true, false},
    {"mnuGameReplay", QT_TRANSLATE_NOOP("frmMap", "&Replay"), "Ctrl+R", false, false},
    {"mnuGameSeperator4", "-", "", true, false},
    {"mnuGameRules", QT_TRANSLATE_NOOP("frmMap", "R&ules..."), "", true, false},
    {"mnuGamePlanMove", QT_TRANSLATE_NOOP("frmMap", "Plan &Move"), "Ctrl+M", false, false},
    {"mnuGameFirePanel", QT_TRANSLATE_NOOP("frmMap", "&Fire Panel"), "", true, true},
    {"mnuGameSeperator5", "-", "", true, false},
    {"mnuGameHostTable", QT_TRANSLATE_NOOP("frmMap", "&Host Table..."), "", false, false},
    {"mnuGameJoinTable", QT_TRANSLATE_NOOP("frmMap", "&Join Table..."), "", true, false},
    {"mnuGameLeaveTable", QT_TRANSLATE_NOOP("frmMap", "&Leave Table"), "", false, false},
};

constexpr MenuRow kHelpMenu[] = {
    {"mnuHelpContents", QT_TRANSLATE_NOOP("frmMap", "&Contents          "), "F1", false, false},
    // The read-me in the desktop's viewer, as the About box's button opens it.
    {"mnuHelpUserGuide", QT_TRANSLATE_NOOP("frmMap", "&User Guide"), "", true, false},
    {"mnuHelpSeperator1", "-", "", true, false},
    {"mnuHelpDiceRoller", QT_TRANSLATE_NOOP("frmMap", "&Dice Roller...          "), "Ctrl+D", true, false},
    {"mnuHelpSeperator2", "-", "", true, false},
    {"mnuHelpAbout", QT_TRANSLATE_NOOP("frmMap", "&About...          "), "", true, false},
};

}  // namespace

frmMap::frmMap(ProgressBarState::Clock clock, QWidget* parent)
    : QMainWindow(parent),
      document_(std::make_unique<ScenarioDocument>()),
      ui_(std::make_unique<WindowInterface>(*this)),
      progress_(std::move(clock)) {
    setObjectName(QStringLiteral("frmMap"));
    setWindowTitle(QString::fromUtf8(ProgramName));
    setAcceptDrops(true);
    setWindowIcon(QIcon(QStringLiteral(":/assets/") + QString::fromLatin1(WindowIconAsset)));

    central_ = new QWidget(this);
    setCentralWidget(central_);
    central_->installEventFilter(this);
    picMapFrame_ = new QWidget(central_);
    picMapFrame_->setObjectName(QStringLiteral("picMapFrame"));
    picMapFrame_->setAutoFillBackground(true);
    QPalette workspace = picMapFrame_->palette();
    workspace.setColor(QPalette::Window, QColor(128, 128, 128));
    picMapFrame_->setPalette(workspace);

    lblStatus_ = new QLabel(tr("Status"), central_);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblStatus_->setTextFormat(Qt::PlainText);
    // A long status may lie over the map's edge: the map still takes the mouse there.
    lblStatus_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picProgressBarFrame_ = new ProgressBarWidget(central_);
    picProgressBarFrame_->hide();

    BuildMenus();

    // Placement from the screen height: a portrait window.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const double h = screen->geometry().height();
        const int height = static_cast<int>(h * 0.92);
        resize(static_cast<int>(height * 0.66667), height);
        move(static_cast<int>(h * 0.015), static_cast<int>(h * 0.015));
    }

    // The file dialogs start where they were last used, on a first run in the
    // user's documents folder.
    Map().LastDirectory = StartFolder().toStdString();
    CreateMapView();
    CreateStartPage();
    ConnectMapMouse();
    editor_ = new SheetEditor(*this, Map());
    unitPalette_ = new UnitPaletteDock(*this, Map());
    ConnectDocument();
    rulesTools_ = new RulesTools(*this);
    rulesTools_->SetFirePanelItem(MenuItem(QStringLiteral("mnuGameFirePanel")));
    // A game file keeps the rules it is played with: changed, the game has something to save.
    rulesTools_->RulesEdited = [this] {
        if (Game()) Document().ChangedOutsideSteps(QStringLiteral("Rules"));
    };
    // The Table dock stands in the window from the start, hidden, so that the
    // remembered layout places it as it places the others; a table fills it.
    tableDock_ = new QDockWidget(tr("Table"), this);
    tableDock_->setObjectName(QStringLiteral("TableDock"));
    addDockWidget(Qt::RightDockWidgetArea, tableDock_);
    tableDock_->hide();
    HideHexCursor();
    SetStatus("");
    // The map's pictures are read while the window opens and a first file loads.
    ReadMapPicturesAhead();
}

frmMap::~frmMap() {
    // The document's steps are emptied as it goes: their signals must no
    // longer reach this window, whose widgets are going too.
    document_->UndoStack()->disconnect(this);
    document_->disconnect(this);
    // The table (and one left a moment ago, whose deletion waits) leaves
    // while the dock it writes to is still there.
    for (TableLink* table : findChildren<TableLink*>(Qt::FindDirectChildrenOnly)) delete table;
    table_ = nullptr;
    FinishReadingMapPicturesAhead();
}

void frmMap::BuildMenus() {
    auto addMenu = [this](const char* name, const char* caption, const auto& rows) {
        QMenu* menu = menuBar()->addMenu(tr(caption));
        menu->setObjectName(QString::fromUtf8(name));
        for (const MenuRow& row : rows) {
            QAction* action = nullptr;
            if (QString::fromUtf8(row.Caption) == QLatin1String("-")) {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(tr(row.Caption));
                if (*row.Shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(row.Shortcut)));
                action->setEnabled(row.Enabled);
                if (row.Checkable) {
                    action->setCheckable(true);
                    action->setChecked(true);
                }
            }
            action->setObjectName(QString::fromUtf8(row.Name));
            menuItems_[action->objectName()] = action;
        }
    };
    addMenu("mnuFile", QT_TR_NOOP("&File"), kFileMenu);
    addMenu("mnuEdit", QT_TR_NOOP("&Edit"), kEditMenu);
    addMenu("mnuBattlefield", QT_TR_NOOP("&Battlefield"), kBattlefieldMenu);
    addMenu("mnuGame", QT_TR_NOOP("&Game"), kGameMenu);
    addMenu("mnuHelp", QT_TR_NOOP("&Help"), kHelpMenu);

    auto on = [this](const char* name, auto handler) {
        connect(MenuItem(QString::fromUtf8(name)), &QAction::triggered, this, handler);
    };
    on("mnuFileCreate", [this] { mnuFileCreate_Click(); });
    on("mnuFileOpen", [this] { mnuFileOpen_Click(); });
    on("mnuFileSave", [this] { mnuFileSave_Click(); });
    on("mnuFileSaveAs", [this] { mnuFileSaveAs_Click(); });
    on("mnuFileNewMapSheet", [this] { mnuFileNewMapSheet_Click(); });
    on("mnuFileSaveMapSheetAs", [this] { mnuFileSaveMapSheetAs_Click(); });
    on("mnuFileExportImage", [this] { mnuFileExportImage_Click(); });
    on("mnuFileExportPdf", [this] { mnuFileExportPdf_Click(); });
    on("mnuFilePrint", [this] { mnuFilePrint_Click(); });
    on("mnuFileExit", [this] { mnuFileExit_Click(); });
    on("mnuEditUndo", [this] { mnuEditUndo_Click(); });
    on("mnuEditRedo", [this] { mnuEditRedo_Click(); });
    on("mnuBattlefieldAddObject", [this] { mnuBattlefieldAddObject_Click(); });
    on("mnuGameNewGame", [this] { mnuGameNewGame_Click(); });
    on("mnuGameSaveGame", [this] { mnuGameSaveGame_Click(); });
    on("mnuGameSaveGameAs", [this] { mnuGameSaveGameAs_Click(); });
    on("mnuGameEndTurn", [this] { mnuGameEndTurn_Click(); });
    on("mnuGameAddNote", [this] { mnuGameAddNote_Click(); });
    on("mnuGameReplay", [this] { mnuGameReplay_Click(); });
    on("mnuGameRules", [this] { mnuGameRules_Click(); });
    on("mnuGamePlanMove", [this] { mnuGamePlanMove_Click(); });
    on("mnuGameHostTable", [this] { mnuGameHostTable_Click(); });
    on("mnuGameJoinTable", [this] { mnuGameJoinTable_Click(); });
    on("mnuGameLeaveTable", [this] { mnuGameLeaveTable_Click(); });
    on("mnuHelpDiceRoller", [this] { mnuHelpDiceRoller_Click(); });
    on("mnuHelpAbout", [this] { mnuHelpAbout_Click(); });
    on("mnuHelpUserGuide", [this] { mnuHelpUserGuide_Click(); });
    // User Guide can open the read-me only when it and a viewer are there.
    if (auto* help = findChild<QMenu*>(QStringLiteral("mnuHelp")))
        connect(help, &QMenu::aboutToShow, this, [this] { UpdateUserGuideItem(); });

    AddStandardShortcuts();
    BuildRecentMenu();
}

void frmMap::AddStandardShortcuts() {
    // The desktop's usual keys work beside the program's own, which stay
    // first (and so are the ones the menus show).
    const struct {
        const char* Name;
        QKeySequence::StandardKey Key;
        const char* Extra;
    } keys[] = {
        {"mnuFileExit", QKeySequence::Quit, "Ctrl+Q"},
        {"mnuFileSaveAs", QKeySequence::SaveAs, "Ctrl+Shift+S"},
        {"mnuBattlefieldZoomIn", QKeySequence::ZoomIn, "Ctrl++"},
        {"mnuBattlefieldZoomOut", QKeySequence::ZoomOut, "Ctrl+-"},
    };
    for (const auto& k : keys) {
        QAction* action = MenuItem(QString::fromLatin1(k.Name));
        QList<QKeySequence> sequences = action->shortcuts();
        QList<QKeySequence> added = QKeySequence::keyBindings(k.Key);
        added.prepend(QKeySequence(QString::fromLatin1(k.Extra)));
        // Ctrl+= is where Ctrl++ lies on most keyboards without Shift.
        if (k.Key == QKeySequence::ZoomIn) added << QKeySequence(QStringLiteral("Ctrl+="));
        for (const QKeySequence& sequence : added)
            if (!sequence.isEmpty() && !sequences.contains(sequence)) sequences << sequence;
        action->setShortcuts(sequences);
    }
}

QAction* frmMap::MenuItem(const QString& name) const {
    auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

// ---- Status line and progress bar ----

void frmMap::SetStatus(const std::string& strStatus) {
    lblStatus_->setText(QString::fromStdString(strStatus));
    PlaceStatusLine();
}

void frmMap::PlaceStatusLine() {
    QRect place = statusLine_;
    const QString text = lblStatus_->text();
    const QFontMetrics metrics(lblStatus_->font());
    // Lines are only added when the text is wider than the line: the usual
    // one-line status stays exactly where the layout put it.
    const bool wraps = place.width() > 0 && metrics.horizontalAdvance(text) > place.width();
    if (lblStatus_->wordWrap() != wraps) lblStatus_->setWordWrap(wraps);
    if (wraps) {
        const int needed =
            std::max(lblStatus_->heightForWidth(place.width()),
                     metrics.boundingRect(QRect(0, 0, place.width(), 1 << 20), Qt::TextWordWrap, text).height());
        const int extra = std::max(0, needed - place.height());
        place.setTop(std::max(0, place.top() - extra));
    }
    const bool grown = place.height() > statusLine_.height();
    if (lblStatus_->autoFillBackground() != grown) {
        // Over the map the line needs a background of its own to be read.
        lblStatus_->setAutoFillBackground(grown);
        lblStatus_->setAlignment(Qt::AlignLeft | (grown ? Qt::AlignBottom : Qt::AlignVCenter));
    }
    if (lblStatus_->geometry() != place) lblStatus_->setGeometry(place);
    if (grown) {
        // Above the map, but under the progress bar, which keeps its place over the line.
        lblStatus_->raise();
        picProgressBarFrame_->raise();
    }
}

void frmMap::SetProgressBarMinAndMax(float sngMinimum, float sngMaximum) {
    progress_.SetMinAndMax(sngMinimum, sngMaximum);
    ShowProgressDisplay();
    ShowProgressBar();
}

void frmMap::SetProgressBarValue(float sngValue) {
    // Within the second the bar was last drawn in, a value is only kept.
    if (progress_.SetValue(sngValue)) ShowProgressDisplay();
}

void frmMap::IncrementProgressBarValue() { SetProgressBarValue(progress_.ProgressValue + 1.0f); }

void frmMap::ShowProgressBar() { picProgressBarFrame_->show(); }

void frmMap::HideProgressBar() {
    picProgressBarFrame_->hide();
    progress_.Hide();
}

void frmMap::ShowProgressDisplay() {
    picProgressBarFrame_->SetDisplay(progress_.FillWidth(picProgressBarFrame_->InnerWidth()),
                                     QString::fromStdString(progress_.PercentText()));
    ProcessEvents();
}

QString frmMap::StatusText() const { return lblStatus_->text(); }
QString frmMap::ProgressText() const { return picProgressBarFrame_->Percent(); }
int frmMap::ProgressFillWidth() const { return picProgressBarFrame_->FillWidth(); }
bool frmMap::ProgressVisible() const { return !picProgressBarFrame_->isHidden(); }

// ---- Messages, dialogs, pointer ----

MessageAnswer frmMap::ShowMessage(const std::string& strTitle, const std::string& strText, MessageIcon icon,
                                  MessageButtons buttons) {
    const QString details = std::exchange(nextDetails_, QString());
    if (SetAsideInSeries(strText, buttons)) return MessageAnswer::Ok;
    QMessageBox box(this);
    box.setWindowTitle(QString::fromStdString(strTitle));
    box.setText(QString::fromStdString(strText));
    if (!details.isEmpty()) box.setDetailedText(details);
    switch (icon) {
        case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::None: break;
    }
    switch (buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    QAbstractButton* ignoreRest = OfferIgnoreTheRest(box, buttons);
    // A message box always shows the normal pointer, even during a long operation.
    const bool wasBusy = busy_;
    if (wasBusy) QApplication::restoreOverrideCursor();
    const int answer = box.exec();
    if (wasBusy) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (ignoreRest && box.clickedButton() == ignoreRest) series_.Ignoring = true;
    switch (answer) {
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        default: return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

MessageAnswer frmMap::ShowMessageWithDetails(const std::string& strTitle, const std::string& strText,
                                             const std::string& strDetails, MessageIcon icon, MessageButtons buttons) {
    nextDetails_ = QString::fromStdString(strDetails);
    const MessageAnswer answer = ShowMessage(strTitle, strText, icon, buttons);
    nextDetails_.clear();
    return answer;
}

namespace {

// "Desc (*.x)|*.x|All Files (*.*)|*.*" to Qt's filters. Qt reads a filter's
// patterns from its last parentheses, so each description, shown whole, is
// followed by its pattern in parentheses, which the dialog hides.
QStringList QtFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1String("*.*"), QLatin1String("*"));  // every file, with or without a dot
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << parts[i].trimmed() + QLatin1String(" (") + pattern + QLatin1Char(')');
    }
    return result;
}

}  // namespace

std::optional<std::string> frmMap::ChooseFile(const FileDialogOptions& options) {
    QFileDialog dialog(this, QString::fromStdString(options.Title), QString::fromStdString(options.InitialFolder));
    dialog.setNameFilters(QtFilters(options.Filter));
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setAcceptMode(options.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(options.Save ? QFileDialog::AnyFile
                                    : (options.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    if (options.Save && !options.ConfirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    QString suffix = QString::fromStdString(options.DefaultExtension);
    if (suffix.startsWith(QLatin1String("*."))) suffix = suffix.mid(2);
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    if (!options.FileName.empty()) dialog.selectFile(QString::fromStdString(options.FileName));
    const bool wasBusy = busy_;
    if (wasBusy) QApplication::restoreOverrideCursor();
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (wasBusy) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!accepted) return std::nullopt;
    const QString chosen = QDir::toNativeSeparators(dialog.selectedFiles().first());
    // Every file dialog starts, in this run and the next, where the last one ended.
    RememberFolder(QString::fromStdString(FolderOf(chosen.toStdString())));
    return chosen.toStdString();
}

void frmMap::SetPointer(PointerShape shape) {
    const bool busy = shape == PointerShape::Busy;
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void frmMap::ProcessEvents() {
    // The window repaints, but input waits until the running command ends, so
    // no command can start in the middle of a load, a zoom or a save.
    ++processingEvents_;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --processingEvents_;
}

void frmMap::SetCaption(const std::string& strCaption) { setWindowTitle(QString::fromStdString(strCaption)); }

// ---- Layout (window resize) ----

void frmMap::keyPressEvent(QKeyEvent* event) {
    if (KeyboardCursorKey(*event)) {
        event->accept();
        return;
    }
    // While a move is planned, Esc ends it.
    if (rulesTools_ && rulesTools_->Key(event->key())) {
        event->accept();
        return;
    }
    // While the terrain palette is shown, a tool's key chooses it.
    if (editor_ && editor_->Key(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    const bool menuKey = (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier) ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && ShowObjectPopupFromKeyboard()) {
        event->accept();
        return;
    }
    // Keys nothing else took scroll the map.
    if (view_ && view_->ScrollForKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMap::contextMenuEvent(QContextMenuEvent* event) {
    // The platform may turn the menu key into a context-menu request: over
    // the map it opens the selected object's menu too.
    if (event->reason() == QContextMenuEvent::Keyboard && ShowObjectPopupFromKeyboard()) {
        event->accept();
        return;
    }
    QMainWindow::contextMenuEvent(event);
}

void frmMap::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOut();
}

bool frmMap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == central_ && event->type() == QEvent::Resize) LayOut();
    return QMainWindow::eventFilter(watched, event);
}

void frmMap::LayOut() {
    // The status line runs along the bottom, the progress bar over its right
    // half, the map frame fills the rest.
    const int w = central_->width();
    const int ht = central_->height();
    const int p = 1;
    const int sh = Px(252);
    const int frameTop = 0;
    int statusWidth = w > 0 ? w : 0;
    int statusTop;
    int frameHeight;
    if (3 * p >= ht - sh) {
        statusTop = frameTop + 3 * p;
        frameHeight = 0;
    } else {
        statusTop = ht - sh + 3 * p;
        frameHeight = ht - sh;
    }
    // The line sits 3 pixels below the frame; it is that much shorter, so its
    // text is never cut off at the window's bottom edge.
    const int statusHeight = sh - 3 * p;
    statusLine_ = QRect(Px(24), statusTop, statusWidth > Px(24) ? statusWidth - Px(24) : 0, statusHeight);
    PlaceStatusLine();
    const int barWidth = w > 0 ? w / 2 : 0;
    picProgressBarFrame_->setGeometry(barWidth, statusTop, barWidth > 2 ? barWidth - 2 : 0, statusHeight);
    picMapFrame_->setGeometry(0, frameTop, statusWidth, frameHeight);
}

// ---- Battlefield shown and emptied ----

void frmMap::BattlefieldReset() {
    EndGame();
    ClearSteps();
    if (editor_) editor_->BattlefieldReset();
    if (rulesTools_) rulesTools_->BattlefieldReset();
    measure_ = MeasureDrag{};
    if (view_) view_->HideMap();
    ShowStartPage(true);
}

void frmMap::BattlefieldDisplayed() {
    for (const char* name :
         {"mnuFileSave", "mnuFileSaveAs", "mnuFileSaveMapSheetAs", "mnuFileExportImage", "mnuFileExportPdf", "mnuFilePrint",
          "mnuBattlefieldAddObject", "mnuBattlefieldEditTerrain", "mnuBattlefieldUnderlayImage", "mnuBattlefieldZoomIn", "mnuBattlefieldZoomOut",
          "mnuBattlefieldDisplayCursor", "mnuBattlefieldDisplayHexBorders",
          "mnuBattlefieldDisplayMapAreaBorders", "mnuBattlefieldDisplayNumbers", "mnuBattlefieldDisplayObjects",
          "mnuBattlefieldDisplayTerrain", "mnuGamePlanMove"}) {
        MenuItem(QString::fromLatin1(name))->setEnabled(true);
    }
    if (editor_) editor_->BattlefieldDisplayed();
    if (unitPalette_) unitPalette_->BattlefieldDisplayed();
    ShowStartPage(false);
    if (view_) view_->ShowMap();
    RefreshGameMenu();
}

bool frmMap::SaveScenarioAs() { return Game() ? mnuGameSaveGameAs_Click() : mnuFileSaveAs_Click(); }

// ---- Exit ----

bool frmMap::ConfirmExit() {
    const Battlefield& m = Map();
    if (m.ScenarioModified) {
        const QString trimmed = QString::fromStdString(m.ScenarioFileName).trimmed();
        const std::string text = trimmed.isEmpty() ? tr("Save scenario?").toStdString()
                                                   : WithArgs(tr("Save scenario '%1'?"), {m.ScenarioFileName});
        const MessageAnswer answer =
            ShowMessage(tr("Save Scenario?").toStdString(), text, MessageIcon::Question, MessageButtons::YesNoCancel);
        if (answer == MessageAnswer::Cancel) return true;
        // A Yes whose save does not complete keeps the program and the changes.
        if (answer == MessageAnswer::Yes && !SaveScenarioAs()) return true;
    }
    SaveLayout();
    hide();
    ProcessEvents();
    EndProgram();
    return false;
}

void frmMap::EndProgram() {
    ending_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void frmMap::mnuFileExit_Click() { ConfirmExit(); }

void frmMap::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    // A close from the window's frame reaches the window even in the middle of
    // a load, a zoom or a save, which repaint as they go: the question (and a
    // save of a half-built battlefield) waits until the work is done.
    if (InTheMiddleOfWork()) {
        event->ignore();
        return;
    }
    if (ConfirmExit()) {
        event->ignore();
    } else {
        event->accept();
    }
}
