#pragma once
// The main window: menus, the battlefield view, the status line and the
// progress bar. It shows one document (ScenarioDocument), which holds the
// battlefield, its steps and its file, and is the engine's user interface
// (UserInterface).

#include "MeasureDrag.h"
#include "PointerTracking.h"
#include "ProgressBar.h"
#include "UserInterface.h"

#include <QtCore/QStringList>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QAction;
class QMessageBox;
class QPrinter;
struct PaperSettings;
class QLabel;
class QMenu;
class QWidget;
class ProgressBarWidget;
class MapView;
class QTimer;
class QUndoCommand;
class QUndoStack;
class QDockWidget;
class GameRecord;
class GameSession;
class ReplayBar;
class ScenarioDocument;
class SheetEditor;
class UnitPaletteDock;
class RulesTools;
struct DiceRollResult;
struct GameStep;
struct NewGamePlayer;
struct TableChoice;
class TableLink;
struct Battlefield;
struct MapMouseEvent;

class frmMap : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMap(ProgressBarState::Clock clock = {}, QWidget* parent = nullptr);
    ~frmMap() override;

    // What the engine reports, shown (the window's UserInterface, Ui(), hands
    // each report to these; tests replace some).
    virtual void SetStatus(const std::string& strStatus);
    virtual void SetProgressBarMinAndMax(float sngMinimum, float sngMaximum);
    virtual void SetProgressBarValue(float sngValue);
    virtual void IncrementProgressBarValue();
    virtual void ShowProgressBar();
    virtual void HideProgressBar();
    virtual MessageAnswer ShowMessage(const std::string& strTitle, const std::string& strText, MessageIcon icon,
                                      MessageButtons buttons);
    // The box of ShowMessage with the details below (Show Details...).
    virtual MessageAnswer ShowMessageWithDetails(const std::string& strTitle, const std::string& strText,
                                                 const std::string& strDetails, MessageIcon icon,
                                                 MessageButtons buttons);
    virtual std::optional<std::string> ChooseFile(const FileDialogOptions& options);
    virtual void SetPointer(PointerShape shape);
    // Repaints in the middle of long work; input waits until the work ends.
    void ProcessEvents();
    virtual void SetCaption(const std::string& strCaption);
    virtual void BattlefieldReset();
    virtual void BattlefieldDisplayed();
    // With a game open, its changes are kept by saving the game.
    virtual bool SaveScenarioAs();
    // A load's fault boxes carry "Ignore the Rest": the messages after it are
    // kept and shown in one list when the load ends.
    virtual void BeginMessageSeries();
    virtual void EndMessageSeries();

    // The engine's user interface of this window.
    UserInterface& Ui() const { return *ui_; }

    // The save prompt and the end of the program; true only when the user cancels.
    bool ConfirmExit();
    // The layout the program had when it last ended: the window's place and
    // size (kept on the screen), its docks and the zoom. Without one, the
    // window keeps its placement from the screen's height.
    void RestoreLayout();
    // Remembers the layout for the next start; done when the program ends.
    void SaveLayout() const;

    // A menu item by its name (mnuFileOpen, mnuBattlefieldZoomIn, ...).
    QAction* MenuItem(const QString& name) const;
    const std::map<QString, QAction*>& MenuItems() const { return menuItems_; }

    // Status line and progress bar, as shown.
    QString StatusText() const;
    QString ProgressText() const;
    int ProgressFillWidth() const;
    bool ProgressVisible() const;
    const ProgressBarState& Progress() const { return progress_; }

    // The document shown, and its battlefield, which the window hands to its view and dialogs.
    ScenarioDocument& Document() const { return *document_; }
    Battlefield& Map() const;

    // The frame that holds the battlefield view (picMapFrame).
    QWidget* MapFrame() const { return picMapFrame_; }
    MapView* View() const { return view_; }

    // Commands (menu handlers). Each lives in the source file of its feature.
    void mnuFileCreate_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    bool mnuFileSaveAs_Click();  // true when the scenario was saved
    void mnuFileExportImage_Click();
    void mnuFileExportPdf_Click();
    void mnuFilePrint_Click();
    // The map-sheet editor's files: an empty sheet, and the battlefield saved as one sheet.
    void mnuFileNewMapSheet_Click();
    bool mnuFileSaveMapSheetAs_Click();  // true when the sheet was saved
    void mnuFileExit_Click();
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    void mnuBattlefieldAddObject_Click();
    // The hex Add Object proposes: the one under the pointer when it rests on
    // the battlefield, else the one last clicked (or pressed with Space);
    // none before either.
    std::optional<HexCoord> ProposedObjectHex() const;
    // Places a new unit of catalogue picture `picture` on `hex` as Add Object
    // would with that image set chosen (a step of that name); false when the
    // battlefield may not change now or the hex is not on it.
    bool PlaceUnit(std::size_t picture, HexCoord hex);
    // The unit palette beside the map (Battlefield > Unit Palette).
    UnitPaletteDock* Units() const { return unitPalette_; }
    // Several units at once (UnitSelection.cpp). Ctrl+click on a unit adds it
    // to the units selected together or takes it out; Ctrl+drag on the map
    // draws a rectangle that adds the units whose hexes' middles it holds; a
    // press on one of them drags them all, one step. A plain click elsewhere
    // lets them go.
    void ToggleUnitInSelection(std::int32_t slot);
    // Tab (next true) and Shift+Tab look through the units standing on the
    // hex of the selected unit, or of the cursor: the next one down (or up)
    // the stack is selected and shown above the others. False when there
    // is no stack of two or more there.
    bool LookThroughStack(bool next);
    // Game > Rules... and Game > Plan Move (GameCommands.cpp).
    void mnuGameRules_Click();
    void mnuGamePlanMove_Click();
    void mnuHelpDiceRoller_Click();
    void mnuHelpAbout_Click();
    // Help > User Guide: ReadMe.txt in the desktop's viewer, as About's button
    // opens it; enabled when both are there (checked as the Help menu opens).
    void mnuHelpUserGuide_Click();
    void UpdateUserGuideItem();
    // Where User Guide looks for ReadMe.txt and how it starts the viewer
    // (the program's own folder and QProcess::startDetached unless set).
    using ViewerStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
    void SetUserGuide(QString readMeFolder, ViewerStarter starter) {
        userGuideFolder_ = std::move(readMeFolder);
        userGuideStarter_ = std::move(starter);
    }

    // The Game menu (GameCommands.cpp). A game is the battlefield shown when
    // it began and the record of every step made since; while one is open,
    // every step of the undo stack adds its steps to the record.
    void mnuGameNewGame_Click();
    bool mnuGameSaveGame_Click();
    bool mnuGameSaveGameAs_Click();
    void mnuGameEndTurn_Click();
    void mnuGameAddNote_Click();
    void mnuGameReplay_Click();
    // Game > Host Table..., Join Table... and Leave Table (TableCommands.cpp):
    // the game shown played with players elsewhere, through a chat room.
    void mnuGameHostTable_Click();
    void mnuGameJoinTable_Click();
    void mnuGameLeaveTable_Click();
    // The command line's --host ROOM or --join ROOM with its account: the
    // password from the file given, else the keyring, else the dialog asks
    // (a joiner's dialog always shows, for the chair).
    void SitAtTableFromCommandLine(bool hosting, const QString& room, const QString& jid, const QString& server,
                                   const QString& caFile, const QString& passwordFile);
    // The table this window sits at, if any.
    TableLink* Table() const { return table_; }
    // The Table dock, empty and hidden until a table fills it.
    QDockWidget* TableDock() const { return tableDock_; }
    // RestoreLayout found a remembered layout and placed the docks by it.
    bool LayoutRestored() const { return layoutRestored_; }
    // Shows the game of the game file text as the table holds it, played by
    // player me (0: watched), a new one named name; false when it does not read.
    bool AdoptTableGame(const std::string& text, int me, const std::string& name);
    // The game open in the document shown, if any.
    GameSession* Game() const;
    // The rules the game's record keeps, if any, become the rules in use.
    void TakeGameRules();
    // The rules in use as the game file keeps them: a rules file's text, or
    // empty for the program's own.
    std::string GameRulesText() const;
    // Names the battlefield after the step shown (the replay bar's Add Bookmark).
    void AddBookmark(const QString& name);
    ReplayBar* Replay() const { return replayBar_; }
    // Opens a game file as Open Scenario opens a scenario; true when it opened.
    bool OpenGame(const std::string& path);
    // Opens a game from its game file's text: path is its file (empty: none
    // yet), player the one at this keyboard (0: the one remembered, or asked).
    bool OpenGameText(const std::string& text, const std::string& path, std::int32_t player);
    // A game file or a scenario or map file, whichever path holds.
    void OpenAnyFile(const std::string& path);
    // Shows the battlefield after the first `steps` steps of the game.
    void ShowGameStep(std::size_t steps);
    // Drops the steps after the one shown, after asking (an undo step).
    void ContinueFromHere();
    // The record changed: the menu and the replay bar follow.
    void GameRecordChanged();
    // A roll of the dice roller, recorded while a game is open.
    void GameDiceRolled(const DiceRollResult& roll);

    // The shown document's steps (see ScenarioDocument): Edit > Undo and
    // Redo walk them. A load, a new battlefield and a new map sheet empty
    // them (BattlefieldReset).
    void PushStep(QUndoCommand* step);
    QUndoStack* UndoStack() const;
    void ClearSteps();
    // The battlefield was written to its file: the steps' current state is the saved one.
    void ScenarioSaved();
    // The map-sheet editor: the terrain palette and painting on the map.
    SheetEditor* Editor() const { return editor_; }
    // The game's rules, the fire panel and the move planner.
    RulesTools* Rules() const { return rulesTools_; }
    // Moves the unit of slot `slot` to hex `to`, turned to `facing` (a unit
    // whose picture takes no facing keeps none), as one step.
    void MoveUnit(std::int32_t slot, HexCoord to, int facing);
    // A load, a zoom or a save is running: commands wait.
    bool Busy() const { return InTheMiddleOfWork(); }

    // Opens a map sheet or scenario in a new document, shown when it loaded
    // (true); a load that fails leaves the shown battlefield as it was.
    bool OpenInNewDocument(const std::string& path);
    // Opens a battlefield from its scenario text in a new document, as New
    // Map Sheet makes one: shown under fileName (empty: none yet) when it loaded (true).
    bool OpenBattlefieldText(const std::string& text, const std::string& fileName);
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
    // Zoom In or Zoom Out (step 1 or -1) from its menu item: chosen in the
    // open menu it keeps the view's part of the map as before; from its
    // shortcut it keeps the hex under the pointer, or the view's centre, in place.
    void ZoomFromMenuItem(int step);
    void ObjectMouseDown(std::int32_t object, const MapMouseEvent& event);
    // The hex cursor: stop blinking and hide; start blinking.
    void HideHexCursor();
    void StartHexCursorBlink();
    void tmrCursor_Timer();
    DragState& Drag();
    // Measuring by dragging on the map: each takes the event when it belongs
    // to a measurement (true) and leaves it to the map otherwise.
    bool MeasureMouseDown(const MapMouseEvent& event);
    bool MeasureMouseMove(const MapMouseEvent& event);
    bool MeasureMouseUp(const MapMouseEvent& event);
    const MeasureDrag& Measure() const { return measure_; }
    QTimer* CursorTimer() const { return tmrCursor_; }
    QMenu* PopupMenu() const { return mnuPopup_; }
    QWidget* StartPageWidget() const;
    QAction* PopupItem(const QString& name) const;
    // Prepares and shows the object popup for SelectedObject at the pointer.
    // The object popup menu, at the pointer or at a point of the screen.
    void ShowObjectPopup(std::optional<QPoint> at = std::nullopt);
    // Opened from the keyboard at the selected object; false when no object is selected and shown.
    bool ShowObjectPopupFromKeyboard();
    // The hex cursor from the keyboard (KeyboardCursor.cpp): Ctrl+arrow keys
    // move it hex by hex while the map has the keyboard, Space is a left
    // click on its hex (a second Space puts down a unit picked up or ends a
    // measurement begun with Shift+Space), the menu key a right click.
    // True when the key was taken.
    bool KeyboardCursorKey(const QKeyEvent& event);
    // The hex the cursor frames last (from 1), whether the pointer or the keys put it there.
    HexCoord CursorHex() const { return cursorHex_; }
    // True while the keys, not the pointer, placed the cursor.
    bool KeyboardCursorShown() const { return keyboardCursor_; }

signals:
    // The keys moved the hex cursor to another hex (CursorHex).
    void KeyboardCursorMoved();

public:

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Tab on the map looks through a stack of units (LookThroughStack).
    bool focusNextPrevChild(bool next) override;
    // The map area also changes size without the window doing so, when the
    // terrain palette docks beside it or leaves: it is laid out again then.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A map sheet or scenario dropped on the window opens as Open Scenario would.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Ends the program at once (tests replace it).
    virtual void EndProgram();
    void HostTable(TableChoice choice, bool ask);
    void JoinTable(TableChoice choice);
    // Asks the account, room and chair of a table; false when cancelled (tests replace it).
    virtual bool AskTable(bool hosting, const QStringList& players, TableChoice& choice);
    // Asks the players of a new game and the one at this keyboard; false when cancelled (tests replace it).
    virtual bool AskNewGame(std::vector<NewGamePlayer>& players, int& atKeyboard);
    // Asks which of a game's players is at this keyboard; 0 when cancelled (tests replace it).
    virtual std::int32_t AskPlayerAtKeyboard(const GameRecord& record);
    // Asks the hex size, the paper, its orientation and the overlap, showing
    // the pages they take on the printer's paper or the PDF's; false when
    // cancelled (tests replace it).
    virtual bool ChoosePaperSettings(const QString& title, bool toPrinter, PaperSettings& settings);
    // Shows the print preview, which draws the pages through paint and prints them (tests replace it).
    virtual void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint);

private:
    void BuildMenus();
    void StartGame(std::unique_ptr<GameSession> game);
    // The game ends (a load, a new game): its steps leave the undo stack.
    void EndGame();
    void RefreshGameMenu();
    // True, after saying why on the status line, when the battlefield may not
    // change now: an earlier step of the game is shown, or its record was changed.
    bool ChangesLocked();
    void RecordGameStep(const QString& text, GameStep step);
    bool WriteGameFile(const std::string& path);
    void AddStandardShortcuts();
    void BuildRecentMenu();
    void RefreshRecentMenu();
    void LayOut();
    // The status line in its place along the bottom; a text too long for one
    // line there wraps, and the line grows upward over the map's bottom edge
    // (the map keeps its size) until the whole text shows.
    void PlaceStatusLine();
    // Creates the battlefield view inside picMapFrame and wires the view commands.
    void CreateMapView();
    // The start page over the map frame, shown until a battlefield is.
    void CreateStartPage();
    // Connects pointer tracking, the cursor blink and the object popup to the view.
    void ConnectMapMouse();
    void BuildPopupMenu();
    void AfterObjectCommand();
    // The Edit menu follows the document's steps; the view redraws what they change.
    void ConnectDocument();
    // Runs `change` on the selected object and records what it did as a step.
    void RecordObjectChange(const QString& text, const std::function<void()>& change);
    void RecordRestack(const QString& text, bool toFront);
    void RecordDelete();
    // An object drag becomes one step when the button is released.
    void EndObjectDrag();
    void ShowProgressDisplay();
    // False, after saying so, when there is no battlefield to print or export.
    bool BattlefieldToPrint(const char* title);
    // Runs work (drawing pages or image rows) with the busy pointer, strStatus
    // on the status line and the progress bar following the steps work reports
    // (done, in all); a problem it returns is shown in a box titled strTitle.
    void RunShowingProgress(const char* strTitle, const char* strStatus,
                            const std::function<std::string(const std::function<void(int, int)>&)>& work);
    // The save dialog of an export titled strTitle, proposing the export's file
    // (`extension` with its dot); remembers the chosen folder.
    std::optional<std::string> ChooseExportFile(const char* strTitle, const char* strFilter,
                                                const std::string& extension);
    // During a load whose rest the user ignores, keeps an OK message for the
    // list at its end (true) instead of showing it.
    bool SetAsideInSeries(const std::string& strText, MessageButtons buttons);
    // Adds "Ignore the Rest" to an OK box shown during a load; null otherwise.
    QAbstractButton* OfferIgnoreTheRest(QMessageBox& box, MessageButtons buttons);
    // Shows the line and the status of the measurement being taken; ends it.
    void ShowMeasurement();
    void EndMeasurement();
    // The map, or nothing in the window, has the keyboard focus.
    bool MapHasKeyboard() const;
    // A mouse event at the centre of the cursor's hex.
    MapMouseEvent KeyboardCursorEvent(Qt::MouseButton button, Qt::MouseButtons held,
                                      Qt::KeyboardModifiers modifiers) const;
    void MoveKeyboardCursor(HexCoord to);
    // A move of the real pointer over the map.
    void NotePointerMove(const MapMouseEvent& event);

    std::unique_ptr<ScenarioDocument> document_;
    std::unique_ptr<UserInterface> ui_;
    ProgressBarState progress_;
    std::map<QString, QAction*> menuItems_;
    QWidget* central_ = nullptr;
    QWidget* picMapFrame_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QRect statusLine_;  // the status line's one-line place, from the layout
    ProgressBarWidget* picProgressBarFrame_ = nullptr;
    MapView* view_ = nullptr;
    TableLink* table_ = nullptr;
    QDockWidget* tableDock_ = nullptr;
    bool layoutRestored_ = false;
    MeasureDrag measure_;
    QTimer* tmrCursor_ = nullptr;
    QMenu* mnuPopup_ = nullptr;
    QMenu* mnuFileRecent_ = nullptr;
    std::map<QString, QAction*> popupItems_;
    bool busy_ = false;
    // The start page in the map's place while no battlefield is shown.
    class StartPage* startPage_ = nullptr;
    void ShowStartPage(bool shown);
    QString userGuideFolder_;
    ViewerStarter userGuideStarter_;
    // A menu of the menu bar is closing: an item triggered now was chosen in it.
    bool menuClosing_ = false;
    // The load whose messages are being shown, and those set aside.
    struct MessageSeries {
        bool Running = false;
        bool Ignoring = false;
        QStringList Rest;
        long long LeftOut = 0;  // set aside beyond what the list keeps
    };
    MessageSeries series_;
    // The details the next box shows (ShowMessageWithDetails hands them to
    // ShowMessage, which tests replace).
    QString nextDetails_;
    int processingEvents_ = 0;  // inside ProcessEvents, in the middle of some work
    // A load, a zoom or a save is running and lets the window repaint: what
    // reaches the window now (a close, a drop, a queued pointer update) waits.
    bool InTheMiddleOfWork() const { return processingEvents_ > 0; }
    bool ending_ = false;
    SheetEditor* editor_ = nullptr;
    UnitPaletteDock* unitPalette_ = nullptr;
    // A rectangle being dragged out with Ctrl to select units (map twips).
    struct UnitBand {
        double FromX = 0, FromY = 0, ToX = 0, ToY = 0;
    };
    std::optional<UnitBand> band_;
    std::int32_t raisedUnit_ = 0;  // the unit of a stack Tab brought up (0: none)
    // The view frames the units selected together and shows the raised one.
    void ShowUnitSelection();
    // A left press with Ctrl on the map beside the units begins a rectangle (true).
    bool BeginUnitBand(const MapMouseEvent& event);
    bool FollowUnitBand(const MapMouseEvent& event);
    bool EndUnitBand(const MapMouseEvent& event);
    RulesTools* rulesTools_ = nullptr;
    QDockWidget* replayDock_ = nullptr;
    ReplayBar* replayBar_ = nullptr;
    HexCoord cursorHex_;            // from 1; (0, 0) before the cursor framed a hex
    HexCoord clickedHex_;           // from 1; the hex of the last press on the battlefield
    bool keyboardCursor_ = false;   // the keys placed the cursor last
    bool keyHeld_ = false;          // Space picked up a unit or began a measurement
    bool popupAtCursor_ = false;    // a unit's menu opens at the cursor's hex
};

// True for a path that names a game file (*.skg).
bool IsGameFileName(const std::string& path);
// True for the undo step of Continue from Here (which undo and redo reach
// while an earlier step is shown).
bool UndoesContinueFromHere(const QUndoCommand* step);
