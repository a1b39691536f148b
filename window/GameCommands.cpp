// The Game menu: New Game, Save Game, Save Game As, End Turn, Add Note and
// Replay; opening game files; the replay bar; and what a game records of the
// window's other commands (dice rolls, every change to the battlefield).
#include "GameBattlefield.h"
#include "TextArgs.h"
#include <QtCore/QCoreApplication>
#include "GameRecord.h"
#include "GameRules.h"
#include "GameSession.h"
#include "ReadFile.h"
#include "RulesTools.h"
#include "TableLink.h"
#include "UsersLanguage.h"
#include "LoadPipeline.h"
#include "MapReader.h"
#include "MapSheet.h"
#include "Remembered.h"
#include "ReplayBar.h"
#include "RollDice.h"
#include "SaveFile.h"
#include "SheetEditor.h"
#include "basFilenames.h"
#include "basMap.h"
#include "PendingLoad.h"
#include "frmMap.h"
#include "frmNewGame.h"
#include "ScenarioDocument.h"

#include "DisplayBattlefield.h"
#include "LoadStages.h"

#include <QtCore/QFileInfo>
#include <QtGui/QUndoStack>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTreeWidget>

#include <algorithm>

namespace {

constexpr const char* kGameFilter =
    QT_TRANSLATE_NOOP("frmMap", "Skirmark Game Files (*.skg)|*.skg|All Files (*.*)|*.*");

std::string LowerCase(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// "3 new steps by Alice", "1 new step by Alice and Carol".
std::string NewStepsText(std::size_t count, const std::vector<std::string>& names) {
    std::string players;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0)
            players += (k + 1 == names.size() ? QCoreApplication::translate("frmMap", " and ")
                                              : QCoreApplication::translate("frmMap", ", "))
                           .toStdString();
        players += names[k];
    }
    return count == 1
               ? WithArgs(QCoreApplication::translate("frmMap", "1 new step by %1: Game > Replay to watch it"),
                          {players})
               : WithArgs(QCoreApplication::translate("frmMap", "%1 new steps by %2: Game > Replay to watch them"),
                          {std::to_string(count), players});
}

}  // namespace

bool IsGameFileName(const std::string& path) {
    return path.size() >= 4 && LowerCase(path.substr(path.size() - 4)) == ".skg";
}

// ---- The game and the window ----

bool frmMap::ChangesLocked() {
    // With no game open nothing is locked. When this returns true it has already written the
    // status line, so a caller can simply stop; code that should stay quiet asks the session's
    // Locked() instead, as GameDiceRolled does.
    if (!Game() || !Game()->Locked()) return false;
    SetStatus(
        Game()->ReadOnly
            ? tr("The record was changed: Game > Replay, Continue from Here to play on from a step.").toStdString()
            : tr("An earlier step is shown: go to the last step, or Continue from Here, to play on.").toStdString());
    return true;
}

GameSession* frmMap::Game() const { return Document().Game(); }

void frmMap::TakeGameRules() {
    if (!Game() || Game()->Record.Rules.empty() || !rulesTools_) return;
    const RulesReading reading = ReadRules(Game()->Record.Rules);
    if (reading.Rules) rulesTools_->SetRules(*reading.Rules);
}

std::string frmMap::GameRulesText() const {
    // Without the rules tools the record's own text is passed through, so that saving keeps it.
    // With them, rules equal to a default GameRules give an empty text, which TakeGameRules in
    // turn treats as nothing to set.
    if (!rulesTools_) return Game() ? Game()->Record.Rules : std::string();
    return rulesTools_->Rules() == GameRules{} ? std::string() : RulesText(rulesTools_->Rules());
}

void frmMap::StartGame(std::unique_ptr<GameSession> game) {
    game->RecordChanged = [this] { GameRecordChanged(); };
    Document().StartGame(std::move(game));
    // Called here by hand because constructing a session does not call RecordChanged; without it
    // the menu, the table link and the replay bar would still show the state before the game.
    GameRecordChanged();
}

void frmMap::EndGame() {
    if (!Game()) return;
    Document().EndGame();
    if (replayDock_) replayDock_->hide();
    RefreshGameMenu();
}

void frmMap::GameRecordChanged() {
    RefreshGameMenu();
    if (table_) table_->LocalRecordChanged();
    if (replayBar_ && Game()) replayBar_->ShowRecord(Game()->Record, Game()->Descriptions, Game()->Shown, Game()->ReadOnly);
}

void frmMap::RefreshGameMenu() {
    const bool shown = Map().TotalWidth > 0 && Map().TotalHeight > 0;
    const bool game = Game() != nullptr;
    MenuItem(QStringLiteral("mnuGameNewGame"))->setEnabled(shown);
    for (const char* name : {"mnuGameSaveGame", "mnuGameSaveGameAs", "mnuGameReplay"})
        MenuItem(QString::fromLatin1(name))->setEnabled(game);
    // End Turn and Add Note need a game that stands at its last step and is not read only, while
    // saving and Replay stay available in a locked game.
    const bool playing = game && !Game()->Locked();
    MenuItem(QStringLiteral("mnuGameEndTurn"))->setEnabled(playing);
    MenuItem(QStringLiteral("mnuGameAddNote"))->setEnabled(playing);
    MenuItem(QStringLiteral("mnuGameHostTable"))->setEnabled(shown && !table_);
    MenuItem(QStringLiteral("mnuGameJoinTable"))->setEnabled(!table_);
    MenuItem(QStringLiteral("mnuGameLeaveTable"))->setEnabled(table_ != nullptr);
}

// ---- New Game ----

void frmMap::mnuGameNewGame_Click() {
    if (InTheMiddleOfWork() || Map().TotalWidth < 1) return;
    std::vector<NewGamePlayer> players;
    const QStringList names = RememberedPlayers();
    const QList<std::uint32_t> colors = RememberedPlayerColors();
    // The colors are remembered in a list of their own, which may be shorter than the names: with
    // three names and two colors the third player, k = 2, gets DefaultPlayerColor(2).
    for (int k = 0; k < names.size(); ++k)
        players.push_back({names[k], k < colors.size() ? colors[k] : DefaultPlayerColor(k)});
    // indexOf gives -1 when the remembered name is not among the players; max turns that into 0,
    // the first player.
    int atKeyboard = static_cast<int>(std::max<qsizetype>(names.indexOf(RememberedPlayerAtKeyboard()), 0));
    if (!AskNewGame(players, atKeyboard)) return;
    if (players.size() < 2) return;

    // A stroke or drag still under way is ended first, so that the start text written below holds
    // the battlefield as it then stands.
    if (editor_) editor_->EndStroke();
    EndObjectDrag();
    GameRecord record;
    QStringList chosenNames;
    QList<std::uint32_t> chosenColors;
    for (const NewGamePlayer& player : players) {
        record.Players.push_back({player.Name.toStdString(), player.Color});
        chosenNames << player.Name;
        chosenColors << player.Color;
    }
    record.StartText = BattlefieldText(Map());
    RememberPlayers(chosenNames, chosenColors, players[static_cast<std::size_t>(atKeyboard)].Name);
    // The game begins from the battlefield shown: what came before it is not
    // the game's to take back (its steps go), and changes not yet saved stay
    // unsaved however many of the game's steps are undone.
    EndGame();
    ClearSteps();
    auto game = std::make_unique<GameSession>(Map(), std::move(record), std::vector<std::string>{});
    game->Me = atKeyboard + 1;
    StartGame(std::move(game));
    Document().KeepChangesOutsideSteps();
    SetStatus(WithArgs(tr("New game: %1"), {Game()->TurnText()}));
}

bool frmMap::AskNewGame(std::vector<NewGamePlayer>& players, int& atKeyboard) {
    frmNewGame dialog(players, atKeyboard, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    players = dialog.Players();
    atKeyboard = dialog.AtKeyboard();
    return true;
}

// ---- Steps that change nothing on the battlefield ----

void frmMap::RecordGameStep(const QString& text, GameStep step) {
    if (!Game() || ChangesLocked()) return;
    // push calls redo at once, and that is what appends the step to the record. The stack owns the
    // command from here on, and undoing it takes the step off again.
    Document().UndoStack()->push(new RecordedStep(text, *Game(), std::move(step)));
}

void frmMap::mnuGameEndTurn_Click() {
    if (InTheMiddleOfWork() || !Game()) return;
    if (editor_) editor_->EndStroke();
    RecordGameStep(tr("End Turn"), EndTurnStep());
    // The step just pushed is already in the record, so TurnText names the player whose turn comes
    // after it. In a locked game the message set by ChangesLocked is left standing.
    if (Game() && !Game()->Locked()) SetStatus(Game()->TurnText());
}

void frmMap::mnuGameAddNote_Click() {
    if (InTheMiddleOfWork() || !Game() || ChangesLocked()) return;
    bool ok = false;
    const QString note = QInputDialog::getMultiLineText(this, tr("Add Note"), tr("Note:"), QString(), &ok);
    // Cancel and a note of nothing but blanks both record nothing. Otherwise the note is kept as
    // typed, because only this test uses the trimmed copy.
    if (!ok || note.trimmed().isEmpty()) return;
    RecordGameStep(tr("Add Note"), NoteStep(note.toStdString()));
}

void frmMap::GameDiceRolled(const DiceRollResult& roll) {
    // Asks Locked() directly, so a roll made while an earlier step is shown is not recorded and
    // leaves the status line alone.
    if (!Game() || Game()->Locked()) return;
    RecordGameStep(tr("Roll Dice"), RollStep(roll.Expression, roll.Dice, roll.Total));
}

// ---- Saving ----

bool frmMap::mnuGameSaveGame_Click() {
    if (!Game()) return false;
    if (Game()->FileName.empty()) return mnuGameSaveGameAs_Click();
    return WriteGameFile(Game()->FileName);
}

bool frmMap::mnuGameSaveGameAs_Click() {
    if (!Game() || InTheMiddleOfWork()) return false;
    FileDialogOptions options;
    options.Save = true;
    options.Title = tr("Save Game").toStdString();
    options.Filter = tr(kGameFilter).toStdString();
    options.DefaultExtension = "*.skg";
    options.InitialFolder = Map().LastDirectory;
    std::string proposed = Game()->FileName;
    if (proposed.empty()) {
        proposed = Map().ScenarioFileName;
        const std::size_t dot = proposed.rfind('.');
        // The extension is cut only when no '/' follows the last dot: "maps/hill.txt" becomes
        // "maps/hill", while in "maps.old/hill" the dot belongs to the folder and the name stays
        // whole. An empty name ends up as "Game.skg".
        if (dot != std::string::npos && proposed.find('/', dot) == std::string::npos) proposed.resize(dot);
        if (proposed.empty()) proposed = "Game";
        proposed += ".skg";
    }
    options.FileName = proposed;
    const std::optional<std::string> chosen = ChooseFile(options);
    if (!chosen) return false;
    std::string path = *chosen;
    if (QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) path += ".skg";
    Map().LastDirectory = FolderOf(path);
    return WriteGameFile(path);
}

bool frmMap::WriteGameFile(const std::string& path) {
    // The game file keeps the rules it is played with, when they are not the program's own.
    GameRecord record = Game()->Record;
    record.Rules = GameRulesText();
    const std::string text = GameFileText(record);
    Document().AboutToSave(path);
    SaveFile file(path);
    // The tests stop at the first failure, so Commit runs only after a successful Write. The
    // session's FileName and the saved mark are set further down, so a failed save leaves the game
    // under its old name and not marked as saved.
    if (!file.Open() || !file.Write(text.data(), text.size()) || !file.Commit()) {
        ShowMessageWithDetails(tr("Save Unsuccessful").toStdString(),
                               WithArgs(tr("Unable to save game as '%1'."), {path}), file.Error(),
                               MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    Game()->FileName = path;
    // The game file holds the battlefield as it stands: nothing is left to save.
    ScenarioSaved();
    NoteRecentScenario(path);
    SetCaption(std::string(ProgramName) + " [" + QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString() + "]");
    SetStatus(WithArgs(tr("Game saved as '%1'."), {path}));
    return true;
}

// ---- Opening ----

void frmMap::OpenAnyFile(const std::string& path) {
    bool game = IsGameFileName(path);
    if (!game) {
        // A game file under another name is still a game; its first line
        // tells (a large scenario is not read twice to learn that).
        const std::optional<std::string> start = ReadRegularFileStart(path, 64);
        game = start && LooksLikeGameFile(*start);
    }
    if (game)
        OpenGame(path);
    else
        OpenInNewDocument(path);
}

bool frmMap::OpenGame(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        ShowMessage(tr("Open Game").toStdString(), WithArgs(tr("Unable to read game '%1'."), {path}),
                    MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    return OpenGameText(*text, path, 0);
}

// The player counts from 1, and 0 means that the caller does not know it, as in OpenGame. An empty
// path stands for a game with no file of its own: it is titled "New Game" and is not noted among
// the recent files. The result is false when the text cannot be loaded, a question is cancelled or
// the new document is not shown.
bool frmMap::OpenGameText(const std::string& text, const std::string& path, std::int32_t player) {
    Battlefield read;
    FillZoomTables(read);
    GameFileRead opened = ReadGameFile(text, read);
    if (!opened.StartLoaded) {
        std::string problems;
        for (const UserText& problem : opened.Problems) problems += SpokenText(problem) + "\n";
        ShowMessageWithDetails(tr("Open Game").toStdString(),
                               WithArgs(tr("The game '%1' cannot be opened."), {BareFileName(path)}), problems,
                               MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }

    // Which player sits here: the one given, else the one remembered, when
    // the game has one of that name.
    std::int32_t me = player >= 1 && static_cast<std::size_t>(player) <= opened.Record.Players.size() ? player : 0;
    const std::string remembered = RememberedPlayerAtKeyboard().toStdString();
    for (std::size_t p = 0; p < opened.Record.Players.size() && me == 0; ++p) {
        if (opened.Record.Players[p].Name == remembered) me = static_cast<std::int32_t>(p) + 1;
    }
    if (me == 0) me = AskPlayerAtKeyboard(opened.Record);
    if (me == 0) return false;

    // The steps the others made since this player's last: shown before them.
    std::size_t firstNew = opened.Record.Steps.size();
    while (firstNew > 0 && opened.Record.Steps[firstNew - 1].Player != me) --firstNew;
    // Counted back from the end to this player's last step: with 10 steps and that one at index 6,
    // firstNew is 7 and newSteps is 3. For a player who has made no step firstNew is 0, and the
    // whole record is new.
    const std::size_t newSteps = opened.Record.Steps.size() - firstNew;

    // The battlefield is loaded as any scenario is (the question about unsaved
    // changes first), then stands at the step to show.
    const std::string shownText = BattlefieldText(read);
    // Built in a new document, which the window shows only when it loaded.
    PendingLoad load(*this);
    OpenSheetText(load.Map(), load.Ui(), path.empty() ? std::string("New Game") : path, shownText, load.Settings());
    // Leaves before a session is made when the new document was not shown or holds no map. The
    // session made next keeps a reference to Map(), so that must already be the loaded
    // battlefield.
    if (!load.Shown() || Map().TotalWidth < 1) return false;
    auto game = std::make_unique<GameSession>(Map(), std::move(opened.Record), std::move(opened.Descriptions));
    game->Me = me;
    game->FileName = path;
    // Set before StartGame, which refreshes the menu by Locked() and so has to know already
    // whether the record is read only.
    game->ReadOnly = opened.ChangedAfter >= 0;
    StartGame(std::move(game));
    TakeGameRules();
    ScenarioSaved();
    if (!path.empty()) NoteRecentScenario(path);
    if (!opened.Problems.empty()) {
        std::string problems;
        for (const UserText& problem : opened.Problems) problems += SpokenText(problem) + "\n";
        const std::string message =
            opened.ChangedAfter >= 0
                ? SpokenText(ChangedAfterMessage(opened.ChangedAfter)) +
                      tr(" The game opens read only up to that step.").toStdString()
                : WithArgs(tr("The game '%1' opens up to the step before what is wrong."), {BareFileName(path)});
        ShowMessageWithDetails(tr("Open Game").toStdString(), message, problems, MessageIcon::Exclamation,
                               MessageButtons::Ok);
    }
    if (newSteps > 0 && !Game()->ReadOnly) {
        std::vector<std::string> names;
        for (std::size_t k = firstNew; k < Game()->Record.Steps.size(); ++k) {
            const std::string name = Game()->Record.PlayerName(Game()->Record.Steps[k].Player);
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
        // The map now stands right after this player's last step, and the game is locked until the
        // last step is shown or the player continues from here. ShowGameStep writes a status of
        // its own, so the message about new steps has to follow it.
        ShowGameStep(firstNew);
        SetStatus(NewStepsText(newSteps, names));
    } else {
        SetStatus(Game()->TurnText());
    }
    return true;
}

std::int32_t frmMap::AskPlayerAtKeyboard(const GameRecord& record) {
    QStringList names;
    for (const GamePlayer& player : record.Players) names << QString::fromStdString(player.Name);
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(this, tr("Open Game"), tr("Which player is at this keyboard?"), names, 0, false, &ok);
    if (!ok) return 0;
    RememberPlayerAtKeyboard(chosen);
    // indexOf counts from 0 and players from 1, which leaves 0 free to mean that the question was
    // cancelled. Of two players with the same name the first is taken.
    return static_cast<std::int32_t>(names.indexOf(chosen)) + 1;
}

// ---- Replay ----

void frmMap::mnuGameReplay_Click() {
    if (!Game()) return;
    if (!replayDock_) {
        replayDock_ = new QDockWidget(tr("Replay"), this);
        replayDock_->setObjectName(QStringLiteral("dockReplay"));
        replayBar_ = new ReplayBar(replayDock_);
        replayDock_->setWidget(replayBar_);
        addDockWidget(Qt::BottomDockWidgetArea, replayDock_);
        // Where the bar stood when the program last ended; shown below.
        restoreDockWidget(replayDock_);
        // Hidden again so that the test below takes the branch that fills and shows the bar, even
        // if the restored state had it visible.
        replayDock_->hide();
        connect(replayBar_, &ReplayBar::StepChosen, this, [this](std::size_t steps) { ShowGameStep(steps); });
        connect(replayBar_, &ReplayBar::ContinueFromHere, this, [this] { ContinueFromHere(); });
        connect(replayBar_, &ReplayBar::BookmarkAdded, this, [this](const QString& name) { AddBookmark(name); });
        connect(replayDock_, &QDockWidget::visibilityChanged, this, [this] { RefreshGameMenu(); });
    }
    if (replayDock_->isVisible()) {
        replayDock_->hide();
    } else {
        replayBar_->ShowRecord(Game()->Record, Game()->Descriptions, Game()->Shown, Game()->ReadOnly);
        replayDock_->show();
        // The keys walk the list of steps at once (Up, Down, Home, End).
        replayBar_->List()->setFocus();
    }
    RefreshGameMenu();
}

void frmMap::AddBookmark(const QString& name) {
    if (!Game()) return;
    // A bookmark points at a count of steps, the one shown now. It goes straight into the record
    // and not through the undo stack, so there is no undo step for it.
    Game()->Record.Bookmarks.push_back({Game()->Shown, name.toStdString()});
    // A bookmark lives in the game file: the game now has something to save.
    Document().ChangedOutsideSteps(QStringLiteral("Add Bookmark"));
    GameRecordChanged();
}

void frmMap::ShowGameStep(std::size_t steps) {
    if (!Game() || InTheMiddleOfWork()) return;
    // This is a count and not an index: 0 is the start of the game and Steps.size() its end.
    // Anything larger is cut to the end.
    steps = std::min(steps, Game()->Record.Steps.size());
    if (editor_) editor_->EndStroke();
    EndObjectDrag();
    Battlefield shown;
    std::string why;
    // The replay fills a separate battlefield, so a step that cannot be made leaves the map and
    // Shown as they were.
    if (!ReplayGame(Game()->Record, steps, shown, why)) {
        ShowMessage(tr("Replay").toStdString(),
                    WithArgs(tr("Step %1 cannot be shown: %2."), {std::to_string(steps), why}),
                    MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    // What the window keeps of its battlefield stays: the zoom, the folder,
    // the file and whether there is something to save.
    Battlefield& m = Map();
    shown.ZoomLevel = m.ZoomLevel;
    std::copy(std::begin(m.ZoomHexSizes), std::end(m.ZoomHexSizes), std::begin(shown.ZoomHexSizes));
    std::copy(std::begin(m.ZoomFontSizes), std::end(m.ZoomFontSizes), std::begin(shown.ZoomFontSizes));
    std::copy(std::begin(m.ZoomFontNames), std::end(m.ZoomFontNames), std::begin(shown.ZoomFontNames));
    shown.LastDirectory = m.LastDirectory;
    shown.MapFiles = m.MapFiles;
    shown.MapFileCount = m.MapFileCount;
    shown.ScenarioModified = m.ScenarioModified;
    // Read before the replayed battlefield overwrites m and put back after the display, so that
    // stepping through a game changes neither the scenario's file name nor the window's title.
    const std::string file = m.ScenarioFileName;
    const QString caption = windowTitle();
    m = std::move(shown);
    DisplayBattlefield(m, Ui(), PlacementIn(view_));
    m.ScenarioFileName = file;
    setWindowTitle(caption);
    Game()->Shown = steps;
    // StepsSinceLast compares the map with what the whole record leaves, so only the battlefield
    // at the last step may be taken as its basis. At an earlier step the stored objects stay, and
    // Locked() is true.
    if (Game()->AtEnd()) Game()->TakeBattlefield();
    if (replayBar_) replayBar_->ShowStep(steps, Game()->ReadOnly);
    RefreshGameMenu();
    const std::size_t all = Game()->Record.Steps.size();
    if (steps == 0)
        SetStatus(WithArgs(tr("The start of the game (%1 steps in all)"), {std::to_string(all)}));
    else
        SetStatus(WithArgs(tr("Step %1 of %2: %3"),
                           {std::to_string(steps), std::to_string(all), Game()->Descriptions[steps - 1]}));
}

// Drops the steps after the one shown (and lets the record be played on);
// undone, they come back.
class ContinueFromHereStep : public QUndoCommand {
public:
    // The command keeps references to the window and the session, so it must not be undone or
    // redone once either is gone. The step shown and the read-only flag are noted here because
    // redo changes the session as soon as the command is pushed.
    ContinueFromHereStep(frmMap& window, GameSession& game)
        : QUndoCommand(QCoreApplication::translate("frmMap", "Continue from Here")),
          window_(window),
          game_(game),
          from_(game.Shown),
          wasReadOnly_(game.ReadOnly),
          wasShown_(game.Shown) {}
    void redo() override {
        // The later steps are copied before resize cuts them: with 10 steps and from_ at 7,
        // indexes 7 to 9 go into dropped_. For a read-only record shown at its end nothing is
        // dropped and only the lock is lifted.
        dropped_.assign(game_.Record.Steps.begin() + static_cast<std::ptrdiff_t>(from_), game_.Record.Steps.end());
        droppedDescriptions_.assign(game_.Descriptions.begin() + static_cast<std::ptrdiff_t>(from_),
                                    game_.Descriptions.end());
        game_.Record.Steps.resize(from_);
        game_.Descriptions.resize(from_);
        game_.ReadOnly = false;
        game_.Shown = from_;
        // This copies the objects from the map, so the map must be showing step from_, which is
        // now the end of the record.
        game_.TakeBattlefield();
        window_.GameRecordChanged();
    }
    void undo() override {
        // The steps go back before ShowGameStep, which cuts its count to the record's length and
        // decides by that length whether the end is shown. If steps had been dropped, the game is
        // locked again at the earlier step.
        game_.Record.Steps.insert(game_.Record.Steps.end(), dropped_.begin(), dropped_.end());
        game_.Descriptions.insert(game_.Descriptions.end(), droppedDescriptions_.begin(), droppedDescriptions_.end());
        game_.ReadOnly = wasReadOnly_;
        window_.ShowGameStep(wasShown_);
        window_.GameRecordChanged();
    }

private:
    frmMap& window_;
    GameSession& game_;
    std::size_t from_;
    bool wasReadOnly_;
    std::size_t wasShown_;
    std::vector<GameStep> dropped_;
    std::vector<std::string> droppedDescriptions_;
};

bool UndoesContinueFromHere(const QUndoCommand* step) {
    // Lets code that holds only a QUndoCommand tell this step from others. A null pointer stays
    // null through dynamic_cast, so the answer is then false.
    return dynamic_cast<const ContinueFromHereStep*>(step) != nullptr;
}

void frmMap::ContinueFromHere() {
    if (!Game() || InTheMiddleOfWork()) return;
    // Shown is at most the number of steps, so the unsigned subtraction does not wrap: 10 steps
    // with 7 shown leave 3. A read-only record goes on even with 0 later steps, because the
    // command also lifts the lock; no question is asked then, as nothing is dropped.
    const std::size_t later = Game()->Record.Steps.size() - Game()->Shown;
    if (later == 0 && !Game()->ReadOnly) return;
    if (later > 0) {
        const std::string text =
            later == 1 ? WithArgs(tr("Continue the game from step %1? The 1 step after it will be dropped (Edit > Undo "
                                     "brings them back)."),
                                  {std::to_string(Game()->Shown)})
                       : WithArgs(tr("Continue the game from step %1? The %2 steps after it will be dropped (Edit > "
                                     "Undo brings them back)."),
                                  {std::to_string(Game()->Shown), std::to_string(later)});
        if (ShowMessage(tr("Continue from Here").toStdString(), text, MessageIcon::Question, MessageButtons::YesNo) !=
            MessageAnswer::Yes)
            return;
    }
    Document().UndoStack()->push(new ContinueFromHereStep(*this, *Game()));
    SetStatus(Game()->TurnText());
}
