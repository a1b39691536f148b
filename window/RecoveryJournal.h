#pragma once
// The journal of the changes made since the last save, kept so that a crash
// or a kill loses none of them: every step (and every undo and redo) of the
// shown document is appended as what it left the objects and the hexes it
// touched as (a game's: its record's steps, bookmarks and rules), and
// flushed to disk at once. A game's bookmark or rules changed go in as a
// step does. The journal lies in
// $XDG_STATE_HOME/skirmark/ (~/.local/state/skirmark/), one per running
// window, locked while its window runs; it is removed when the changes are
// saved, undone back to the saved state, or given up (a load, a confirmed
// exit without saving).
//
// A battlefield opened from its file (or saved there since) is journalled
// as changes onto that file. One without a file of its own (a new sheet, a
// built battlefield never saved, a battlefield recovered before) has its
// whole scenario text written at the head of its journal, with its areas and
// the sheet each came from, and a game the text of its game file: the game's
// steps follow as its record's lines.
//
// The next start finds a journal no running window holds and offers to
// recover it: the file it began from (or the text at its head) is opened and
// the journal replayed onto it, the battlefield marked modified. A journal
// whose file has changed since, or that is damaged, is refused with a
// message and kept aside. Before every save a mark goes into the journal: a
// kill after the save landed and before the journal went leaves nothing to
// recover, and the journal is removed without asking.
//
// The journal's text is JournalText's.
#include "JournalText.h"
#include "ObjectInteractions.h"
#include "SheetTools.h"
#include "WorkerPool.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <optional>
#include <set>
#include <string>
#include <vector>

class frmMap;
class ScenarioDocument;

class RecoveryJournal : public QObject {
    Q_OBJECT

public:
    // Keeps the journal of window's document in folder (empty: the state folder).
    explicit RecoveryJournal(frmMap& window, const QString& folder = {});
    ~RecoveryJournal() override;

    // The folder journals are kept in: $XDG_STATE_HOME/skirmark, else ~/.local/state/skirmark.
    static QString StateFolder();
    // Offers to recover each journal left by a window that did not end (the
    // newest first); true when one was recovered into the window.
    bool OfferRecovery();
    // The journal being written ("" when there is none).
    QString Path() const { return path_; }
    // The changes were given up on purpose: the journal goes.
    void Discard();

private:
    void StackChanged();
    // Appends the step stepText: what it left the objects, hexes, or the
    // game's record, bookmarks and rules as. With onlyWhenChanged, nothing
    // is written when nothing changed since the journal's last entry.
    void Append(const QString& stepText, bool onlyWhenChanged = false);
    // Opens the journal and writes its heading (on a worker when ahead);
    // true when it is open.
    bool Begin(bool ahead = false);
    // The heading is on the disk (waited for when a worker writes it); false
    // when it could not be written, and the journal is then gone.
    bool HeadingWritten();
    // The journal begins with the battlefield or game whole (no file holds it).
    bool NeedsBase() const;
    // After a load or a save, when the window is idle: a journal that begins
    // with the battlefield whole is opened and its heading written on a
    // worker, so the first step after it writes only what it changed.
    void PrepareAhead();
    void ArmPrepare(int milliseconds);
    bool WriteLine(const std::string& payload);
    void Close(bool remove);
    bool Recover(const QString& journal, const JournalContents& contents);
    void Refuse(const QString& journal, const QString& reason);
    // The battlefield opened from a journal's base takes the areas and sheets
    // the journal names; false (refused) when they do not fit it.
    bool TakeAreas(const QString& journal, const JournalContents& contents);
    // The file the battlefield stood as when its steps were last clean, if it can be trusted to.
    std::string TrustedFile() const;
    void Saving(const std::string& path);
    void StartAgainFromHere();

    frmMap& window_;
    QString folder_;
    QString path_;
    int fd_ = -1;
    std::vector<ObjectInSlot> shadow_;  // the objects as the journal last left them (slot 1 first)
    std::set<std::pair<std::int32_t, std::int32_t>> hexes_;  // touched since the last entry
    std::vector<std::string> carried_;  // recovered steps, written again into a new journal
    bool shadowKnown_ = false;          // shadow_ holds the objects as the journal's base has them
    std::vector<std::string> record_;   // a game's step lines as the journal last left them
    std::vector<GameBookmark> marks_;   // a game's bookmarks as the journal last left them
    std::string rules_;                 // a game's rules as the journal last left them
    // The file the last save marked clean wrote (none: no save since the last load).
    std::optional<std::string> savedTo_;
    std::string saving_;  // the file being saved, until the save is marked clean
    bool embedNext_ = false;  // the next journal writes its base whole, whatever the file
    WorkerPool::Batch headingWriter_;  // the heading being written ahead
    std::atomic<bool> headingOk_{true};  // the heading was written whole
    bool holdsStep_ = false;           // the journal holds a complete step
    bool prepareArmed_ = false;
};
