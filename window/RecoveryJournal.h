#pragma once
// The journal of the changes made since the last save, kept so that a crash
// or a kill loses none of them: every step (and every undo and redo) of the
// shown document is appended as what it left the objects and the hexes it
// touched as, and flushed to disk at once. The journal lies in
// $XDG_STATE_HOME/skirmark/ (~/.local/state/skirmark/), one per running
// window, locked while its window runs; it is removed when the changes are
// saved, undone back to the saved state, or given up (a load, a confirmed
// exit without saving).
//
// The next start finds a journal no running window holds and offers to
// recover it: the file it began from is opened and the journal replayed onto
// it, the battlefield marked modified. A journal whose file has changed since,
// or that is damaged, is refused with a message and kept aside.
//
// Journal text, one record a line, each line ending in a tab and the
// checksum of what comes before it:
//     skirmark journal 1            (first line)
//     file <path> / size <bytes> / hash <hex>
//     step <text>                   a step made, undone or redone; then
//     count <objects>               the number of objects, when it changed
//     object <slot> <fields...>     an object slot as it is now
//     hex <X> <Y> <elevation> <feature...>   a hex's terrain as it is now
//     end                           the step is complete
#include "ObjectInteractions.h"
#include "SheetTools.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <set>
#include <string>
#include <vector>

class frmMap;
class ScenarioDocument;

// What a journal says: its file and its complete steps, or why it cannot be used.
struct JournalContents {
    std::string File;
    std::uint64_t Size = 0;
    std::string Hash;
    struct Step {
        std::string Text;
        std::int32_t Count = -1;  // -1: unchanged
        std::vector<std::pair<std::int32_t, ObjectInSlot>> Objects;
        std::vector<std::pair<HexCoord, SheetHex>> Hexes;
        std::vector<std::string> Lines;  // as written, to carry on in a new journal
    };
    std::vector<Step> Steps;
    std::string Problem;  // empty: usable
};
// Reads a journal's text. A last step cut off before its end (the program
// ended while writing it) is left out; anything else amiss is a problem.
JournalContents ReadJournal(const std::string& text);
// The size and hash a journal records for a file's bytes.
std::string JournalHash(const std::string& bytes);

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
    void Append(const QString& stepText);
    bool Begin();
    bool WriteLine(const std::string& payload);
    void Close(bool remove);
    bool Recover(const QString& journal, const JournalContents& contents);
    void Refuse(const QString& journal, const QString& reason);

    frmMap& window_;
    QString folder_;
    QString path_;
    int fd_ = -1;
    std::vector<ObjectInSlot> shadow_;  // the objects as the journal last left them (slot 1 first)
    std::set<std::pair<std::int32_t, std::int32_t>> hexes_;  // touched since the last entry
    std::vector<std::string> carried_;  // recovered steps, written again into a new journal
};
