// The journal of unsaved changes: every step since the last save survives
// a crash and is replayed onto the file it began from; a journal whose file
// changed, or that is damaged, is refused and kept aside; saving, undoing
// back to the saved state and giving the changes up remove it.
#include "GameRecord.h"
#include "GameSession.h"
#include "LoadPipeline.h"
#include "MapSheet.h"
#include "ObjectSteps.h"
#include "HexChangesStep.h"
#include "PendingLoad.h"
#include "RecoveryJournal.h"
#include "RulesTools.h"
#include "frmNewGame.h"
#include "ScenarioDocument.h"
#include "ScenarioWriter.h"
#include "TestSupport.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QUndoStack>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// A window that recovers what it is offered, saves nothing it is asked to
// and keeps what it was told.
class AnsweringMap : public frmMap {
public:
    std::vector<std::string> Texts;
    MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons buttons) override {
        if (text.rfind("Save scenario", 0) == 0) return MessageAnswer::No;
        Texts.push_back(text);
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    bool AskNewGame(std::vector<NewGamePlayer>& players, int& atKeyboard) override {
        players = {{QStringLiteral("Alice"), 255}, {QStringLiteral("Bob"), 65280}};
        atKeyboard = 1;
        return true;
    }
    std::int32_t AskPlayerAtKeyboard(const GameRecord&) override { return 1; }
};


void Paint(ScenarioDocument& document, std::int32_t X, std::int32_t Y, const char* feature) {
    SheetHex after;
    after.Features = {feature};
    after.Elevation = 2;
    document.PushStep(
        new HexChangesStep(document, QStringLiteral("Paint"), {{HexCoord{X, Y}, document.Sheet().At(X, Y), after}}));
}

std::string TextOf(frmMap& window) { return ScenarioText(window.Map(), window.Ui()); }

// The battlefield (its records in order: a game replayed from its record
// sets its hexes in another order than the changes did) and, with a game
// open, its game file and the player at the keyboard.
std::string StateOf(frmMap& window) {
    const QString text = QString::fromStdString(TextOf(window));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.sort();
    std::string state = lines.join(QStringLiteral("\n")).toStdString();
    // The areas and the sheet each came from, as the window uses them.
    const Battlefield& m = window.Map();
    state += "\nareas " + std::to_string(m.MapAreasAcross) + " " + std::to_string(m.MapAreasDown) +
             (m.ScenarioLoaded ? " loaded" : " built");
    for (std::size_t k = 1; k < m.MapFiles.size(); ++k)
        state += "\nsheet " + m.MapFiles[k].FileName + (m.MapFiles[k].Flip ? " flipped" : "") +
                 (m.MapFiles[k].Mirror ? " mirrored" : "");
    if (GameSession* game = window.Game()) {
        GameRecord record = game->Record;
        record.Rules = window.GameRulesText();
        state += GameFileText(record) + "player " + std::to_string(game->Me);
    }
    return state;
}

class Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("Crossing.scn"));
        state = dir.filePath(QStringLiteral("state"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn"), file));
    }
    // Five steps of every kind and an undo; the journal is left as
    // a crash would leave it. Returns the scenario as it then stood.
    std::string ChangeAndCrash() {
        AnsweringMap window;
        SetTestUi(&window.Ui());
        RecoveryJournal journal(window, state);
        window.OpenFromCommandLine(file);
        ScenarioDocument& document = window.Document();
        Battlefield& m = document.Map();
        EXPECT_GE(m.ObjectCount, 1);
        Paint(document, 2, 2, "water");
        m.SelectedObject = 1;
        document.ChangeSelectedObject(QStringLiteral("Edit Object"), [&] {
            m.Objects[1].Name = "Renamed\twith a tab";
            m.Objects[1].X = 4;
        });
        ObjectInSlot added = ObjectAt(m, 1);
        added.Object.Name = "Scout";
        added.Object.Y = 9;
        added.Control.UniqueId = NextUniqueId();
        document.PushStep(new InsertObjectStep(document, QStringLiteral("Add Object"), InsertObjectStep::Kind::Insert,
                                               m.ObjectCount + 1, added));
        Paint(document, 5, 7, "heavywoods");
        Paint(document, 6, 7, "rough");
        document.UndoStack()->undo();
        journalPath = journal.Path();
        EXPECT_TRUE(QFileInfo::exists(journalPath));
        const std::string text = TextOf(window);
        SetTestUi(nullptr);
        return text;  // the journal's window ends without Discard: as a crash
    }

    QTemporaryDir dir;
    QString file, state, journalPath;
};

TEST_F(Recovery, EveryStepSinceTheLastSaveIsRecoveredOntoItsFileMarkedModified) {
    const std::string changed = ChangeAndCrash();
    AnsweringMap window;
    SetTestUi(&window.Ui());
    RecoveryJournal journal(window, state);
    ASSERT_TRUE(journal.OfferRecovery()) << (window.Texts.empty() ? "" : window.Texts.back());
    ASSERT_FALSE(window.Texts.empty());
    const QString when = QFileInfo(journal.Path()).lastModified().toString(QStringLiteral("HH:mm"));
    EXPECT_EQ(window.Texts.front(), "Recover the unsaved changes to Crossing.scn from " + when.toStdString() + "?");
    EXPECT_EQ(TextOf(window), changed);
    EXPECT_TRUE(window.Map().ScenarioModified);
    // The old journal is gone; this run's carries the recovered changes on.
    EXPECT_FALSE(QFileInfo::exists(journalPath));
    ASSERT_TRUE(QFileInfo::exists(journal.Path()));
    const JournalContents carried = ReadJournal(ReadAll(journal.Path().toStdString()));
    EXPECT_EQ(carried.Problem, "");
    EXPECT_EQ(carried.Steps.size(), 6u);
    // Saved: nothing is left to recover.
    window.Document().MarkSaved();
    EXPECT_FALSE(QFileInfo::exists(journal.Path()));
    SetTestUi(nullptr);
}

struct RefusalCase {
    const char* Name;
    std::function<void(const QString& file, const QString& journal)> Spoil;
    const char* Reason;  // in the message
};

TEST_F(Recovery, AJournalThatDoesNotMatchItsFileOrIsDamagedIsRefusedAndKeptAside) {
    const RefusalCase cases[] = {
        {"file changed since",
         [](const QString& scenario, const QString&) {
             WriteAll(scenario.toStdString(), ReadAll(scenario.toStdString()) + "\r\n");
         },
         "has changed since"},
        {"damaged line",
         [](const QString&, const QString& journal) {
             std::string text = ReadAll(journal.toStdString());
             text[text.size() / 2] ^= 0x20;
             WriteAll(journal.toStdString(), text);
         },
         "the journal is damaged"},
    };
    const std::string original = ReadAll(file.toStdString());
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteAll(file.toStdString(), original);
        ChangeAndCrash();
        c.Spoil(file, journalPath);
        AnsweringMap window;
        SetTestUi(&window.Ui());
        RecoveryJournal journal(window, state);
        EXPECT_FALSE(journal.OfferRecovery());
        ASSERT_EQ(window.Texts.size(), 2u);
        EXPECT_NE(window.Texts[1].find(c.Reason), std::string::npos) << window.Texts[1];
        QString aside = journalPath;
        aside.replace(QStringLiteral(".journal"), QStringLiteral(".refused"));
        EXPECT_TRUE(QFileInfo::exists(aside));
        EXPECT_FALSE(QFileInfo::exists(journalPath));
        SetTestUi(nullptr);
        QFile::remove(aside);
    }
}

TEST_F(Recovery, AStepCutOffWhileWrittenIsLeftOutAndTheRestRecovered) {
    ChangeAndCrash();
    std::string text = ReadAll(journalPath.toStdString());
    const JournalContents whole = ReadJournal(text);
    ASSERT_EQ(whole.Problem, "");
    ASSERT_EQ(whole.Steps.size(), 6u);
    // The program ended in the middle of the next step's lines.
    // (a whole "step" line as the journal writes them, then half a line).
    const std::size_t step = text.find("step\t");
    ASSERT_NE(step, std::string::npos);
    text += text.substr(step, text.find('\n', step) + 1 - step) + "hex\t3\t";
    const JournalContents cut = ReadJournal(text);
    EXPECT_EQ(cut.Problem, "");
    EXPECT_EQ(cut.Steps.size(), 6u);
}

// Battlefields without a file of their own, and games: their journal holds
// what the changes were made onto, whole.
struct WithoutFileCase {
    const char* Name;
    std::function<void(AnsweringMap& window, const QString& scenario, const QString& folder)> Make;
};

TEST_F(Recovery, ANewSheetABuiltBattlefieldAndAGameInProgressComeBackWhole) {
    const WithoutFileCase cases[] = {
        {"a new map sheet",
         [](AnsweringMap& window, const QString&, const QString&) {
             ASSERT_TRUE(window.OpenBattlefieldText(SheetText(EmptySheet(15, 17, "snowfield")), ""));
         }},
        {"a battlefield built while a scenario was shown",
         [](AnsweringMap& window, const QString& scenario, const QString& folder) {
             window.OpenFromCommandLine(scenario);
             // Built as the wizard builds: two sheets side by side; the
             // scenario's name stays, its contents do not.
             const std::string sheet = (folder + QStringLiteral("/Riverford.map")).toStdString();
             WriteAll(sheet, ReadAll(SKIRMARK_SOURCE_DIR "/examples/maps/Riverford.map"));
             PendingLoad load(window);
             Battlefield& m = load.Map();
             m.MapAreasAcross = 2;
             m.MapAreasDown = 1;
             ClearMapFiles(m);
             AddMapFile(m, sheet, false, false);
             AddMapFile(m, sheet, true, true);
             LoadBattlefield(m, load.Ui(), load.Settings());
             ASSERT_TRUE(load.Shown());
             ASSERT_EQ(window.Map().ScenarioFileName, scenario.toStdString());
         }},
        {"a game not saved yet",
         [](AnsweringMap& window, const QString& scenario, const QString&) {
             window.OpenFromCommandLine(scenario);
             Paint(window.Document(), 9, 9, "rough");  // before the game: in its start
             window.mnuGameNewGame_Click();
             ASSERT_NE(window.Game(), nullptr);
             window.mnuGameEndTurn_Click();
         }},
        {"a saved game played on",
         [](AnsweringMap& window, const QString& scenario, const QString& folder) {
             window.OpenFromCommandLine(scenario);
             window.mnuGameNewGame_Click();
             ASSERT_NE(window.Game(), nullptr);
             window.mnuGameEndTurn_Click();
             const std::string game = (folder + QStringLiteral("/Crossing.skg")).toStdString();
             WriteAll(game, GameFileText(window.Game()->Record));
             ASSERT_TRUE(window.OpenGame(game));
             window.mnuGameEndTurn_Click();
             window.mnuGameEndTurn_Click();
             window.UndoStack()->undo();
         }},
    };
    for (const WithoutFileCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir folder;
        std::string changed;
        std::string fileBefore;
        QString captionBefore;
        {
            AnsweringMap window;
            SetTestUi(&window.Ui());
            RecoveryJournal journal(window, state);
            c.Make(window, file, folder.path());
            if (HasFatalFailure()) return;
            ScenarioDocument& document = window.Document();
            Paint(document, 2, 2, "water");
            Battlefield& m = document.Map();
            ObjectInSlot added;
            added.Object.Name = "Scout";
            added.Object.X = 3;
            added.Object.Y = 4;
            added.Object.ImageSet = "vraxen";
            added.Control.UniqueId = NextUniqueId();
            document.PushStep(new InsertObjectStep(document, QStringLiteral("Add Object"), InsertObjectStep::Kind::Insert,
                                                   m.ObjectCount + 1, added));
            Paint(document, 4, 5, "heavywoods");
            Paint(document, 5, 5, "lightwoods");
            document.UndoStack()->undo();
            changed = StateOf(window);
            fileBefore = window.Game() ? window.Game()->FileName : m.ScenarioFileName;
            captionBefore = window.windowTitle();
            const JournalContents written = ReadJournal(ReadAll(journal.Path().toStdString()));
            EXPECT_EQ(written.Problem, "");
            EXPECT_TRUE(written.Hash.empty()) << "made onto a file that does not hold the battlefield";
            SetTestUi(nullptr);
        }
        AnsweringMap window;
        SetTestUi(&window.Ui());
        RecoveryJournal journal(window, state);
        ASSERT_TRUE(journal.OfferRecovery()) << (window.Texts.empty() ? "" : window.Texts.back());
        EXPECT_EQ(StateOf(window), changed);
        EXPECT_TRUE(window.Map().ScenarioModified);
        EXPECT_EQ(window.Game() ? window.Game()->FileName : window.Map().ScenarioFileName, fileBefore);
        EXPECT_EQ(window.windowTitle().toStdString(), captionBefore.toStdString());
        // This run's journal holds them too: a second kill loses nothing either.
        ASSERT_TRUE(QFileInfo::exists(journal.Path()));
        const JournalContents carried = ReadJournal(ReadAll(journal.Path().toStdString()));
        EXPECT_EQ(carried.Problem, "");
        SetTestUi(nullptr);
        {
            AnsweringMap again;
            SetTestUi(&again.Ui());
            // The first window still runs and holds its journal: nothing is offered.
            RecoveryJournal other(again, state);
            EXPECT_FALSE(other.OfferRecovery());
            SetTestUi(nullptr);
        }
        journal.Discard();
        EXPECT_TRUE(QDir(state).entryList(QDir::Files).isEmpty());
    }
}

// A game's bookmarks and rules belong to its file: changed since the last
// save, they are in the journal and come back as they were.
struct OutsideStepsCase {
    const char* Name;
    std::function<void(AnsweringMap& window)> Change;
};

GameRules SlowRules(std::int64_t cost) {
    GameRules rules;
    rules.Move.Default = cost;
    rules.Sight.BlockedAt = cost + 1;
    return rules;
}

TEST_F(Recovery, AGamesBookmarksAndRulesChangedSinceTheLastSaveAreRecovered) {
    const OutsideStepsCase cases[] = {
        {"a bookmark alone", [](AnsweringMap& window) { window.AddBookmark(QStringLiteral("The ford\tis taken")); }},
        {"rules alone", [](AnsweringMap& window) { window.Rules()->TakeEditedRules(SlowRules(3)); }},
        {"the program's own rules again",
         [](AnsweringMap& window) { window.Rules()->TakeEditedRules(GameRules{}); }},
        {"steps, bookmarks and rules, some undone",
         [](AnsweringMap& window) {
             window.mnuGameEndTurn_Click();
             window.AddBookmark(QStringLiteral("After two"));
             window.Rules()->TakeEditedRules(SlowRules(4));
             window.mnuGameEndTurn_Click();
             window.AddBookmark(QStringLiteral("After three"));
             window.UndoStack()->undo();  // the second bookmark is past the last step now
             window.AddBookmark(QStringLiteral("Two again"));
             window.Rules()->TakeEditedRules(SlowRules(5));
         }},
    };
    for (const OutsideStepsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir folder;
        const std::string game = (folder.path() + QStringLiteral("/Crossing.skg")).toStdString();
        std::string changed;
        {
            AnsweringMap window;
            window.OpenFromCommandLine(file);
            window.Rules()->TakeEditedRules(SlowRules(2));
            window.mnuGameNewGame_Click();
            ASSERT_NE(window.Game(), nullptr);
            window.mnuGameEndTurn_Click();
            window.AddBookmark(QStringLiteral("Saved with the game"));
            GameRecord record = window.Game()->Record;
            record.Rules = window.GameRulesText();
            WriteAll(game, GameFileText(record));
            // Opened from its file: nothing to save, nothing journalled yet.
            RecoveryJournal journal(window, state);
            ASSERT_TRUE(window.OpenGame(game));
            ASSERT_FALSE(window.Map().ScenarioModified);
            ASSERT_EQ(window.GameRulesText(), RulesText(SlowRules(2)));
            c.Change(window);
            EXPECT_TRUE(window.Map().ScenarioModified) << "the change leaves the game with nothing to save";
            ASSERT_TRUE(QFileInfo::exists(journal.Path())) << "the change is not journalled";
            changed = StateOf(window);
        }  // ends as a crash: the journal stays
        AnsweringMap window;
        RecoveryJournal journal(window, state);
        ASSERT_TRUE(journal.OfferRecovery()) << (window.Texts.empty() ? "" : window.Texts.back());
        EXPECT_EQ(StateOf(window), changed);
        EXPECT_TRUE(window.Map().ScenarioModified);
        journal.Discard();
    }
}

// The areas a journal names for its base must be the battlefield's: a sheet
// of one area said to be built of two is refused, not shown as two.
TEST_F(Recovery, AreasThatDoNotFitTheBattlefieldAreRefused) {
    QDir().mkpath(state);
    const std::string base = SheetText(EmptySheet(15, 17, "normal"));
    const std::string text = JournalLine(JournalFirstLine) + JournalLine("file\t") +
                             JournalLine("base\t" + JournalEscaped(base)) + JournalLine(JournalAreasRecord(2, 1, false)) +
                             JournalLine(JournalSheetRecord({"/maps/a.map", false, false})) +
                             JournalLine(JournalSheetRecord({"/maps/b.map", true, false})) +
                             JournalLine("step\tPaint") + JournalLine("end");
    ASSERT_EQ(ReadJournal(text).Problem, "");
    WriteAll((state + QStringLiteral("/1-1.journal")).toStdString(), text);
    AnsweringMap window;
    RecoveryJournal journal(window, state);
    EXPECT_FALSE(journal.OfferRecovery());
    ASSERT_EQ(window.Texts.size(), 2u);
    EXPECT_NE(window.Texts[1].find("its sheets do not fit the battlefield"), std::string::npos) << window.Texts[1];
    EXPECT_TRUE(QFileInfo::exists(state + QStringLiteral("/1-1.refused")));
}

// The name a journal gives its window's caption is from outside: read only
// when it is one line of a caption's length.
TEST_F(Recovery, ACaptionsNameIsTakenOnlyWhenItFitsOnALineOfACaptionsLength) {
    struct Case {
        const char* Name;
        std::string Shown;  // the record(s) as written
        std::optional<std::string> Read;  // none: the journal is damaged
    };
    const Case cases[] = {
        {"a name", JournalLine(JournalShownRecord("Crossing [2]")), std::string("Crossing [2]")},
        {"the program's name alone", JournalLine(JournalShownRecord("")), std::string()},
        {"at the longest", JournalLine(JournalShownRecord(std::string(JournalShownLimit, 'x'))),
         std::string(JournalShownLimit, 'x')},
        {"too long", JournalLine(JournalShownRecord(std::string(JournalShownLimit + 1, 'x'))), std::nullopt},
        {"a line end in it", JournalLine(JournalShownRecord("Cross\ning")), std::nullopt},
        {"a tab in it", JournalLine(JournalShownRecord("Cross\ting")), std::nullopt},
        {"a control character in it", JournalLine(JournalShownRecord("Cross\x01ing")), std::nullopt},
        {"given twice", JournalLine(JournalShownRecord("A")) + JournalLine(JournalShownRecord("B")), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string text = JournalLine(JournalFirstLine) + JournalLine("file\t") +
                                 JournalLine("base\t" + JournalEscaped(SheetText(EmptySheet(15, 17, "normal")))) + c.Shown +
                                 JournalLine("step\tPaint") + JournalLine("end");
        const JournalContents read = ReadJournal(text);
        if (!c.Read) {
            EXPECT_NE(read.Problem, "");
            continue;
        }
        EXPECT_EQ(read.Problem, "");
        EXPECT_EQ(read.Shown, c.Read);
    }
}

// The window idle (its events handled) until its journal is open, or 10 s.
void IdleUntilJournalled(const RecoveryJournal& journal) {
    QElapsedTimer waited;
    waited.start();
    while (journal.Path().isEmpty() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

// A battlefield without a file of its own begins its journal whole: once it
// is shown and the window idle, the journal is opened and its heading
// written on a worker, so the first step writes only what it changed. The
// journal holds nothing until that step: ended then, the window leaves none.
TEST_F(Recovery, TheWholeBattlefieldIsWrittenAheadOnceTheWindowIsIdle) {
    std::string changed;
    QString prepared;
    {
        AnsweringMap window;
        RecoveryJournal journal(window, state);
        ASSERT_TRUE(window.OpenBattlefieldText(SheetText(EmptySheet(15, 17, "normal")), ""));
        IdleUntilJournalled(journal);
        prepared = journal.Path();
        ASSERT_FALSE(prepared.isEmpty()) << "nothing was written ahead";
        Paint(window.Document(), 4, 4, "water");
        EXPECT_EQ(journal.Path(), prepared) << "the first step began a journal of its own";
        const JournalContents written = ReadJournal(ReadAll(prepared.toStdString()));
        EXPECT_EQ(written.Problem, "");
        EXPECT_FALSE(written.Base.empty());
        ASSERT_EQ(written.Steps.size(), 1u);
        EXPECT_EQ(written.Steps[0].Hexes.size(), 1u);
        changed = StateOf(window);
    }  // ends as a crash: the journal stays
    {
        AnsweringMap window;
        RecoveryJournal journal(window, state);
        ASSERT_TRUE(journal.OfferRecovery());
        EXPECT_EQ(StateOf(window), changed);
        journal.Discard();
    }
    {
        AnsweringMap window;
        RecoveryJournal journal(window, state);
        ASSERT_TRUE(window.OpenBattlefieldText(SheetText(EmptySheet(15, 17, "normal")), ""));
        IdleUntilJournalled(journal);
        ASSERT_FALSE(journal.Path().isEmpty());
    }  // no change was made: the journal written ahead goes with its window
    EXPECT_TRUE(QDir(state).entryList(QDir::Files).isEmpty()) << QDir(state).entryList(QDir::Files).join(' ').toStdString();
}

TEST_F(Recovery, AKillAfterASaveLandedLeavesNothingToRecover) {
    {
        AnsweringMap window;
        SetTestUi(&window.Ui());
        RecoveryJournal journal(window, state);
        window.OpenFromCommandLine(file);
        Paint(window.Document(), 2, 2, "water");
        ASSERT_TRUE(QFileInfo::exists(journal.Path()));
        // The save is marked, lands, and the program ends before it is marked clean.
        window.Document().AboutToSave(file.toStdString());
        WriteAll(file.toStdString(), TextOf(window));
        SetTestUi(nullptr);
    }
    AnsweringMap window;
    SetTestUi(&window.Ui());
    RecoveryJournal journal(window, state);
    EXPECT_FALSE(journal.OfferRecovery());
    EXPECT_TRUE(window.Texts.empty()) << window.Texts.front();
    EXPECT_TRUE(QDir(state).entryList(QDir::Files).isEmpty());
    SetTestUi(nullptr);
}

TEST_F(Recovery, NoJournalIsLeftOnceTheChangesAreUndoneOrGivenUp) {
    AnsweringMap window;
    SetTestUi(&window.Ui());
    RecoveryJournal journal(window, state);
    window.OpenFromCommandLine(file);
    ScenarioDocument& document = window.Document();
    Paint(document, 2, 2, "water");
    ASSERT_TRUE(QFileInfo::exists(journal.Path()));
    const QString first = journal.Path();
    document.UndoStack()->undo();  // back to the file as saved
    EXPECT_FALSE(QFileInfo::exists(first));
    Paint(document, 3, 3, "water");
    ASSERT_TRUE(QFileInfo::exists(journal.Path()));
    const QString second = journal.Path();
    journal.Discard();  // a confirmed exit without saving
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_TRUE(QDir(state).entryList(QDir::Files).isEmpty());
    SetTestUi(nullptr);
}

}  // namespace
