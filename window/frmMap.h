#pragma once
// The main window: menus, the battlefield view, the status line and the
// progress bar. It is the engine's user interface (UserInterface).

#include "PointerTracking.h"
#include "ProgressBar.h"
#include "UserInterface.h"

#include <QtWidgets/QMainWindow>

#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QWidget;
class ProgressBarWidget;
class MapView;
class QTimer;
struct MapMouseEvent;

class frmMap : public QMainWindow, public UserInterface {
    Q_OBJECT

public:
    explicit frmMap(ProgressBarState::Clock clock = {}, QWidget* parent = nullptr);
    ~frmMap() override;

    // UserInterface.
    void SetStatus(const std::string& strStatus) override;
    void SetProgressBarMinAndMax(float sngMinimum, float sngMaximum) override;
    void SetProgressBarValue(float sngValue) override;
    void IncrementProgressBarValue() override;
    void ShowProgressBar() override;
    void HideProgressBar() override;
    MessageAnswer ShowMessage(const std::string& strTitle, const std::string& strText, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override;
    void SetPointer(PointerShape shape) override;
    void ProcessEvents() override;
    void SetCaption(const std::string& strCaption) override;
    void BattlefieldReset() override;
    void BattlefieldDisplayed() override;
    bool SaveScenarioAs() override { return mnuFileSaveAs_Click(); }

    // The save prompt and the end of the program; true only when the user cancels.
    bool ConfirmExit();

    // A menu item by its name (mnuFileOpen, mnuBattlefieldZoomIn, ...).
    QAction* MenuItem(const QString& name) const;
    const std::map<QString, QAction*>& MenuItems() const { return menuItems_; }

    // Status line and progress bar, as shown.
    QString StatusText() const;
    QString ProgressText() const;
    int ProgressFillWidth() const;
    bool ProgressVisible() const;
    const ProgressBarState& Progress() const { return progress_; }

    // The frame that holds the battlefield view (picMapFrame).
    QWidget* MapFrame() const { return picMapFrame_; }
    MapView* View() const { return view_; }

    // Commands (menu handlers). Each lives in the source file of its feature.
    void mnuFileCreate_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    bool mnuFileSaveAs_Click();  // true when the scenario was saved
    void mnuFileExportImage_Click();
    void mnuFileExit_Click();
    void mnuBattlefieldAddObject_Click();
    void mnuHelpDiceRoller_Click();
    void mnuHelpAbout_Click();

    // Opens a file given on the command line, or dropped on the window, as Open
    // Scenario would.
    void OpenFromCommandLine(const QString& path);
    // File > Recent Scenarios: the submenu, and opening one of its files as
    // Open Scenario would.
    QMenu* RecentMenu() const { return mnuFileRecent_; }
    void OpenRecentScenario(const QString& path);
    // A scenario was opened (when it loaded) or saved: it goes first in the list.
    void NoteRecentScenario(const std::string& path);

    // Mouse events on the map and its objects (map coordinates in twips).
    void picMap_MouseDown(const MapMouseEvent& event);
    void picMap_MouseMove(const MapMouseEvent& event);
    void picMap_MouseUp(const MapMouseEvent& event);
    // Tracks the pointer where it stands, after the map moved under it.
    void FollowPointer();
    void ObjectMouseDown(std::int32_t object, const MapMouseEvent& event);
    // The hex cursor: stop blinking and hide; start blinking.
    void HideHexCursor();
    void StartHexCursorBlink();
    void tmrCursor_Timer();
    DragState& Drag() { return drag_; }
    QTimer* CursorTimer() const { return tmrCursor_; }
    QMenu* PopupMenu() const { return mnuPopup_; }
    QAction* PopupItem(const QString& name) const;
    // Prepares and shows the object popup for SelectedObject at the pointer.
    void ShowObjectPopup();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A map sheet or scenario dropped on the window opens as Open Scenario would.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Ends the program at once (tests replace it).
    virtual void EndProgram();

private:
    void BuildMenus();
    void AddStandardShortcuts();
    void BuildRecentMenu();
    void RefreshRecentMenu();
    void LayOut();
    // Creates the battlefield view inside picMapFrame and wires the view commands.
    void CreateMapView();
    // Connects pointer tracking, the cursor blink and the object popup to the view.
    void ConnectMapMouse();
    void BuildPopupMenu();
    void AfterObjectCommand();
    void ShowProgressDisplay();

    ProgressBarState progress_;
    std::map<QString, QAction*> menuItems_;
    QWidget* central_ = nullptr;
    QWidget* picMapFrame_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    ProgressBarWidget* picProgressBarFrame_ = nullptr;
    MapView* view_ = nullptr;
    DragState drag_;
    QTimer* tmrCursor_ = nullptr;
    QMenu* mnuPopup_ = nullptr;
    QMenu* mnuFileRecent_ = nullptr;
    std::map<QString, QAction*> popupItems_;
    bool busy_ = false;
    int processingEvents_ = 0;  // inside ProcessEvents, in the middle of some work
    // A load, a zoom or a save is running and lets the window repaint: what
    // reaches the window now (a close, a drop, a queued pointer update) waits.
    bool InTheMiddleOfWork() const { return processingEvents_ > 0; }
    bool ending_ = false;
};
