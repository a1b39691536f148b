#include "RecoveryJournal.h"

#include "GameRecord.h"
#include "GameSession.h"
#include "ReadFile.h"
#include "RecordingUserInterface.h"
#include "ScenarioDocument.h"
#include "ScenarioWriter.h"
#include "WorkerPool.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QUndoStack>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

const QString kSuffix = QStringLiteral(".journal");

bool Blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// The game's step lines, as its file writes them.
std::vector<std::string> StepLines(const GameRecord& record) {
    std::vector<std::string> lines;
    lines.reserve(record.Steps.size());
    for (std::size_t k = 0; k < record.Steps.size(); ++k) lines.push_back(StepLine(k + 1, record.Steps[k]));
    return lines;
}

// A game's bookmarks as its file keeps them (those within its steps).
std::vector<GameBookmark> WrittenBookmarks(const GameRecord& record) {
    std::vector<GameBookmark> marks;
    for (const GameBookmark& mark : record.Bookmarks)
        if (mark.Step <= record.Steps.size()) marks.push_back(mark);
    return marks;
}

// The file at path was written at or after the journal's last line (a save
// that began after its mark landed).
bool WrittenSince(const std::string& path, const QString& journal) {
    struct stat file {}, mark {};
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return false;
    if (::stat(QFile::encodeName(journal).constData(), &mark) != 0) return false;
    return file.st_mtim.tv_sec > mark.st_mtim.tv_sec ||
           (file.st_mtim.tv_sec == mark.st_mtim.tv_sec && file.st_mtim.tv_nsec >= mark.st_mtim.tv_nsec);
}

// The name the caption shows in brackets ("" for the program's name alone);
// none when the caption is of another form or its name cannot be journalled.
std::optional<std::string> ShownName(const QString& caption) {
    const QString program = QString::fromUtf8(ProgramName);
    if (caption == program) return std::string();
    const QString open = program + QStringLiteral(" [");
    if (!caption.startsWith(open) || !caption.endsWith(QLatin1Char(']'))) return std::nullopt;
    std::string name = caption.mid(open.size(), caption.size() - open.size() - 1).toStdString();
    if (!JournalShownFits(name)) return std::nullopt;
    return name;
}

}  // namespace

// ---- The journal of the running window ----

RecoveryJournal::RecoveryJournal(frmMap& window, const QString& folder)
    : window_(window), folder_(folder.isEmpty() ? StateFolder() : folder) {
    ScenarioDocument& document = window_.Document();
    connect(document.UndoStack(), &QUndoStack::indexChanged, this, [this] { StackChanged(); });
    connect(document.UndoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        // Changes outside the steps (a game begun on a battlefield not saved)
        // are journalled at once too.
        if (clean || (!holdsStep_ && window_.Document().Modified())) StackChanged();
    });
    connect(&document, &ScenarioDocument::HexesChanged, this, [this](const std::vector<HexCoord>& hexes) {
        for (const HexCoord& hex : hexes) hexes_.insert({hex.X, hex.Y});
    });
    connect(&document, &ScenarioDocument::Saving, this, [this](const QString& path) { Saving(path.toStdString()); });
    // A battlefield taken into a window whose steps were empty already
    // changes no step: it is shown when the window is next idle.
    connect(&document, &ScenarioDocument::StepsCleared, this, [this] { ArmPrepare(0); });
    connect(&document, &ScenarioDocument::ChangeOutsideSteps, this, [this](const QString& what) {
        // A game's bookmark or rules: journalled as a step is.
        if (fd_ >= 0 || window_.Document().Modified()) Append(what, true);
    });
}

// A journal that holds no step yet (its heading written ahead) holds nothing
// to recover: it goes with its window.
RecoveryJournal::~RecoveryJournal() { Close(!holdsStep_); }

QString RecoveryJournal::StateFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/skirmark");
}

void RecoveryJournal::Discard() {
    Close(true);
    shadow_.clear();
    shadowKnown_ = false;
    hexes_.clear();
    carried_.clear();
}

void RecoveryJournal::Saving(const std::string& path) {
    saving_ = path;
    // The mark of a save begun: should the program end before the save is
    // marked clean, the next start knows whether it landed.
    if (fd_ >= 0 && HeadingWritten() && WriteLine("saving\t" + JournalEscaped(path))) ::fdatasync(fd_);
}

std::string RecoveryJournal::TrustedFile() const {
    const Battlefield& m = window_.Document().Map();
    const std::string& file = m.ScenarioFileName;
    if (Blank(file)) return {};
    // Saved since it was opened: the file of that save. Else the file it was
    // opened from, when it is its own file (a battlefield built while another
    // scenario was shown keeps that one's name, not its contents).
    if (savedTo_) return *savedTo_ == file ? file : std::string();
    return m.MapFiles.size() == 2 && m.MapFiles[1].FileName == file ? file : std::string();
}

void RecoveryJournal::StackChanged() {
    ScenarioDocument& document = window_.Document();
    QUndoStack* steps = document.UndoStack();
    if (steps->isClean()) {
        // Nothing to lose: saved, undone back to the saved state, or a new
        // battlefield. What the objects are now is where the next journal
        // starts; an emptied stack is a load, whose battlefield is not shown yet.
        Close(true);
        embedNext_ = false;
        shadow_.clear();
        hexes_.clear();
        record_.clear();
        if (steps->count() == 0) {
            shadowKnown_ = false;
            savedTo_.reset();
            saving_.clear();
            // A load: its battlefield is shown when the window is next idle.
            ArmPrepare(0);
            return;
        }
        if (!saving_.empty()) savedTo_ = saving_;
        saving_.clear();
        const Battlefield& m = document.Map();
        for (std::int32_t k = 1; k <= m.ObjectCount; ++k) shadow_.push_back(ObjectAt(m, k));
        shadowKnown_ = true;
        ArmPrepare(0);
        return;
    }
    const int index = steps->index();
    const QString text = index > 0 ? steps->text(index - 1) : QString();
    Append(text);
}

bool RecoveryJournal::WriteLine(const std::string& payload) {
    if (fd_ < 0) return false;
    const std::string line = JournalLine(payload);
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool RecoveryJournal::NeedsBase() const {
    return window_.Document().Game() || embedNext_ || TrustedFile().empty();
}

bool RecoveryJournal::Begin(bool ahead) {
    if (fd_ >= 0) return HeadingWritten();
    ScenarioDocument& document = window_.Document();
    const Battlefield& m = document.Map();
    GameSession* game = document.Game();
    // A game is journalled from its whole text; a battlefield onto the file
    // it stood as when last clean, or else from its whole text as well.
    const std::string file = game ? game->FileName : m.ScenarioFileName;
    std::optional<std::string> bytes;
    if (!game && !embedNext_) {
        const std::string trusted = TrustedFile();
        if (!trusted.empty()) bytes = ReadRegularFile(trusted);
    }
    // The heading's records; the base, when there is one, is written whole
    // after the first two.
    std::vector<std::string> heading = {JournalFirstLine, "file\t" + JournalEscaped(file)};
    std::string base;
    bool hasBase = false;
    if (bytes) {
        heading.push_back("size\t" + std::to_string(bytes->size()));
        heading.push_back("hash\t" + JournalHash(*bytes));
        if (!shadowKnown_) {
            // The objects as the file has them are not known: the first step writes them all.
            shadow_.clear();
        }
    } else {
        // The battlefield (or game) as it now stands, whole: the steps go on
        // from here. A game's text holds its bookmarks and the rules in use.
        hasBase = true;
        if (game) {
            GameRecord record = game->Record;
            record.Rules = window_.GameRulesText();
            base = GameFileText(record);
            record_ = StepLines(record);
            marks_ = WrittenBookmarks(record);
            rules_ = record.Rules;
        } else {
            RecordingUserInterface quiet;
            base = ScenarioText(m, quiet);
        }
        // Its areas and the sheet of each, as the window shows and uses them
        // (the base text holds the battlefield as one sheet).
        const std::size_t areas = m.MapFiles.size() - 1;
        if (m.MapAreasAcross >= 1 && m.MapAreasDown >= 1 &&
            static_cast<std::uint64_t>(m.MapAreasAcross) * static_cast<std::uint64_t>(m.MapAreasDown) == areas) {
            heading.push_back(JournalAreasRecord(m.MapAreasAcross, m.MapAreasDown, m.ScenarioLoaded));
            for (std::size_t k = 1; k <= areas; ++k) heading.push_back(JournalSheetRecord(m.MapFiles[k]));
        }
        // The base opens under a name of its own ("New Game", "New Map
        // Sheet"): the caption's name comes back as it was.
        if (const std::optional<std::string> shown = ShownName(window_.windowTitle()))
            heading.push_back(JournalShownRecord(*shown));
        shadow_.clear();
        for (std::int32_t k = 1; k <= m.ObjectCount; ++k) shadow_.push_back(ObjectAt(m, k));
        hexes_.clear();
        carried_.clear();
    }
    if (game) heading.push_back("game\t" + std::to_string(game->Me));
    for (const std::string& line : carried_) heading.push_back(line);
    holdsStep_ = !carried_.empty();

    QDir().mkpath(folder_);
    // A name of this run's own (a process number alone may come again).
    path_ = folder_ + QStringLiteral("/%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch()) +
            kSuffix;
    fd_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        path_.clear();
        return false;
    }
    // Held while this window runs: the next start knows a journal in use.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    // Escaping a large base, taking its checksum and writing it take long:
    // ahead of the first step they are done on a worker, which the next
    // entry waits for. Until the heading is whole and a step follows it, the
    // journal holds nothing to recover, so a kill meanwhile loses nothing.
    auto write = [this, heading = std::move(heading), base = std::move(base), hasBase] {
        bool ok = true;
        for (std::size_t k = 0; k < heading.size() && ok; ++k) {
            ok = WriteLine(heading[k]);
            if (k == 1 && hasBase) ok = ok && WriteLine("base\t" + JournalEscaped(base));
        }
        if (ok && hasBase) ::fdatasync(fd_);
        headingOk_ = ok;
    };
    if (ahead) {
        headingWriter_ = WorkerPool::Shared().Start(1, 1, [write](std::size_t, std::stop_token) { write(); });
        return true;
    }
    write();
    return HeadingWritten();
}

bool RecoveryJournal::HeadingWritten() {
    if (headingWriter_.Valid()) {
        try {
            headingWriter_.Wait();
        } catch (...) {
            headingOk_ = false;  // out of memory on a base too large
        }
        headingWriter_ = WorkerPool::Batch{};
    }
    if (!headingOk_) Close(true);
    return fd_ >= 0;
}

void RecoveryJournal::PrepareAhead() {
    prepareArmed_ = false;
    if (fd_ >= 0) return;
    ScenarioDocument& document = window_.Document();
    if (!document.UndoStack()->isClean() || document.Modified() || document.Map().HexCount() <= 0) return;
    if (window_.Busy()) {
        // A load or a save runs: again when it is done.
        ArmPrepare(100);
        return;
    }
    // A table's game is emptied of its steps at every step the others make:
    // it is journalled when a change is made here, as before.
    if (window_.Table()) return;
    if (NeedsBase()) Begin(true);
}

void RecoveryJournal::ArmPrepare(int milliseconds) {
    if (prepareArmed_) return;
    prepareArmed_ = true;
    QTimer::singleShot(milliseconds, this, [this] { PrepareAhead(); });
}

void RecoveryJournal::Append(const QString& stepText, bool onlyWhenChanged) {
    if (!Begin()) return;
    ScenarioDocument& document = window_.Document();
    const Battlefield& m = document.Map();
    // The step's records: what it left the battlefield (or the game) as.
    std::vector<std::string> records;
    if (GameSession* game = document.Game()) {
        // A game's record is the way to its battlefield: the steps it keeps
        // and the steps added since the journal's last line.
        const std::vector<GameStep>& steps = game->Record.Steps;
        std::size_t keep = std::min(record_.size(), steps.size());
        while (keep > 0 && record_[keep - 1] != StepLine(keep, steps[keep - 1])) --keep;
        if (keep < record_.size()) records.push_back("keep\t" + std::to_string(keep));
        record_.resize(keep);
        for (std::size_t k = keep; k < steps.size(); ++k) {
            record_.push_back(StepLine(k + 1, steps[k]));
            records.push_back("record\t" + JournalEscaped(record_.back()));
        }
        // Its bookmarks as its file keeps them, and its rules.
        const std::vector<GameBookmark> marks = WrittenBookmarks(game->Record);
        std::size_t same = 0;
        while (same < marks.size() && same < marks_.size() && marks[same] == marks_[same]) ++same;
        if (same < marks_.size()) records.push_back("marks\t" + std::to_string(same));
        for (std::size_t k = same; k < marks.size(); ++k) records.push_back(JournalBookmarkRecord(marks[k]));
        marks_ = marks;
        const std::string rules = window_.GameRulesText();
        if (rules != rules_) records.push_back(JournalRulesRecord(rules));
        rules_ = rules;
        hexes_.clear();
    } else {
        const auto count = static_cast<std::size_t>(std::max(0, m.ObjectCount));
        if (!shadowKnown_ || count != shadow_.size()) records.push_back("count\t" + std::to_string(count));
        shadow_.resize(count);
        for (std::size_t k = 0; k < count; ++k) {
            const ObjectInSlot now = ObjectAt(m, static_cast<std::int32_t>(k + 1));
            if (shadowKnown_ && SameObject(now, shadow_[k]) && now.Control.ToolTipText == shadow_[k].Control.ToolTipText &&
                now.Control.Enabled == shadow_[k].Control.Enabled)
                continue;
            records.push_back(JournalObjectRecord(static_cast<std::int32_t>(k + 1), now.Object, now.Control));
            shadow_[k] = now;
        }
        shadowKnown_ = true;
        if (!hexes_.empty()) {
            MapSheet& sheet = document.Sheet();
            for (const auto& [X, Y] : hexes_) {
                if (sheet.Contains(X, Y)) records.push_back(JournalHexRecord(X, Y, sheet.At(X, Y)));
            }
            hexes_.clear();
        }
    }
    // A change outside the steps that the last entry already holds needs no
    // entry of its own; a journal just begun always gets its first step, as
    // one without any holds nothing to recover.
    if (onlyWhenChanged && records.empty() && holdsStep_) return;
    bool ok = WriteLine("step\t" + JournalEscaped(stepText.toStdString()));
    for (const std::string& record : records) ok = ok && WriteLine(record);
    ok = ok && WriteLine("end");
    holdsStep_ = holdsStep_ || ok;
    // On the disk at once: a crash a moment later loses nothing of it.
    if (ok) ::fdatasync(fd_);
}

void RecoveryJournal::Close(bool remove) {
    // A heading still being written is waited for first: it writes to the file.
    if (headingWriter_.Valid()) {
        try {
            headingWriter_.Wait();
        } catch (...) {
        }
        headingWriter_ = WorkerPool::Batch{};
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (remove && !path_.isEmpty()) QFile::remove(path_);
    if (remove) path_.clear();
    if (remove) carried_.clear();
    if (remove) holdsStep_ = false;
}

// ---- Recovery at start ----

bool RecoveryJournal::OfferRecovery() {
    QDir folder(folder_);
    QFileInfoList journals = folder.entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& info : journals) {
        const QString journal = info.absoluteFilePath();
        if (journal == path_) continue;
        // A journal its window still holds is not left over.
        const int probe = ::open(QFile::encodeName(journal).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0) continue;
        const bool held = ::flock(probe, LOCK_EX | LOCK_NB) != 0;
        ::close(probe);
        if (held) continue;
        const std::optional<std::string> text = ReadRegularFileUpTo(journal.toStdString(), std::uintmax_t{1} << 30);
        const JournalContents contents = text ? ReadJournal(*text) : JournalContents{};
        // Ended before a step was whole in it: nothing to recover.
        if (text && contents.Problem.empty() && contents.Steps.empty()) {
            QFile::remove(journal);
            continue;
        }
        // Ended while saving, after the save landed: the file holds every change.
        if (text && contents.Problem.empty() && contents.SavingLast && WrittenSince(contents.SavingTo, journal)) {
            QFile::remove(journal);
            continue;
        }
        const QString name = QFileInfo(QString::fromStdString(contents.File)).fileName();
        const QString when = info.lastModified().toString(QStringLiteral("HH:mm"));
        const std::string question = contents.File.empty()
                                         ? tr("Recover the unsaved changes from %1?").arg(when).toStdString()
                                         : tr("Recover the unsaved changes to %1 from %2?").arg(name, when).toStdString();
        const MessageAnswer answer =
            window_.ShowMessage(tr("Recover Changes").toStdString(), question, MessageIcon::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            QFile::remove(journal);
            continue;
        }
        if (!text || !contents.Problem.empty()) {
            Refuse(journal, text ? tr("the journal is damaged (%1)").arg(QString::fromStdString(contents.Problem))
                                 : tr("the journal cannot be read"));
            continue;
        }
        if (Recover(journal, contents)) return true;
    }
    return false;
}

bool RecoveryJournal::TakeAreas(const QString& journal, const JournalContents& contents) {
    if (contents.AreasAcross < 1) return true;
    Battlefield& m = window_.Document().Map();
    // The areas must be those the battlefield's hexes are numbered in: a
    // built battlefield's grid is the one its hex labels show, and there is
    // at least a hex to an area.
    const auto areas = static_cast<std::int64_t>(contents.AreasAcross) * contents.AreasDown;
    if (areas > m.HexCount() || (!contents.AreasLoaded && (contents.AreasAcross != m.DisplayAreasAcross ||
                                                           contents.AreasDown != m.DisplayAreasDown))) {
        Refuse(journal, tr("the journal is damaged (%1)").arg(QStringLiteral("its sheets do not fit the battlefield")));
        return false;
    }
    m.MapAreasAcross = contents.AreasAcross;
    m.MapAreasDown = contents.AreasDown;
    ClearMapFiles(m);
    for (const MapFileEntry& sheet : contents.Sheets) AddMapFile(m, sheet.FileName, sheet.Flip, sheet.Mirror);
    m.ScenarioLoaded = contents.AreasLoaded;
    return true;
}

void RecoveryJournal::Refuse(const QString& journal, const QString& reason) {
    QString aside = journal;
    aside.chop(kSuffix.size());
    aside += QStringLiteral(".refused");
    QFile::remove(aside);
    QFile::rename(journal, aside);
    window_.ShowMessage(tr("Recover Changes").toStdString(),
                        tr("The unsaved changes cannot be recovered: %1. The journal is kept as '%2'.")
                            .arg(reason, QDir::toNativeSeparators(aside))
                            .toStdString(),
                        MessageIcon::Exclamation, MessageButtons::Ok);
}

bool RecoveryJournal::Recover(const QString& journal, const JournalContents& contents) {
    const QString file = QString::fromStdString(contents.File);
    std::string base = contents.Base;
    if (!contents.Hash.empty()) {
        const std::optional<std::string> bytes = ReadRegularFile(contents.File);
        if (!bytes || bytes->size() != contents.Size || JournalHash(*bytes) != contents.Hash) {
            Refuse(journal, bytes ? tr("'%1' has changed since").arg(file) : tr("'%1' cannot be read").arg(file));
            return false;
        }
        if (contents.Player > 0) base = *bytes;
    }
    ScenarioDocument& document = window_.Document();
    if (contents.Player > 0) {
        // A game: its record as the journal leaves it, opened as its file would be.
        Battlefield start;
        FillZoomTables(start);
        GameFileRead read = ReadGameFile(base, start);
        std::string why;
        if (!read.StartLoaded) {
            Refuse(journal, tr("the game it was made on does not read"));
            return false;
        }
        if (!ReplayJournalGame(read.Record, contents, why)) {
            Refuse(journal, tr("the journal is damaged (%1)").arg(QString::fromStdString(why)));
            return false;
        }
        if (!window_.OpenGameText(GameFileText(read.Record), contents.File, contents.Player) || !document.Game()) {
            Refuse(journal, tr("the game did not open"));
            return false;
        }
        if (!TakeAreas(journal, contents)) return false;
        GameSession& game = *document.Game();
        if (!game.AtEnd()) window_.ShowGameStep(game.Record.Steps.size());
    } else {
        if (contents.Hash.empty()) {
            if (!window_.OpenBattlefieldText(base, contents.File)) {
                Refuse(journal, tr("the battlefield it was made on did not open"));
                return false;
            }
            if (!TakeAreas(journal, contents)) return false;
        } else {
            window_.OpenFromCommandLine(file);
            if (document.FileName() != contents.File || document.Map().HexCount() <= 0) {
                Refuse(journal, tr("'%1' did not open").arg(file));
                return false;
            }
        }
        Battlefield& m = document.Map();
        // Every step, in order, onto the battlefield as it opened.
        for (const JournalContents::Step& step : contents.Steps) {
            if (step.Count >= 0) {
                while (m.ObjectCount > step.Count) RemoveObjectAt(m, m.ObjectCount);
                while (m.ObjectCount < step.Count) {
                    ObjectInSlot placeholder;
                    placeholder.Control.UniqueId = NextUniqueId();
                    InsertObjectAt(m, m.ObjectCount + 1, placeholder);
                }
            }
            for (const JournalObject& object : step.Objects)
                if (object.Slot <= m.ObjectCount) PutObjectAt(m, object.Slot, ObjectInSlot{object.Object, object.Control});
            std::vector<HexChange> changes;
            MapSheet& sheet = document.Sheet();
            for (const auto& [hex, terrain] : step.Hexes)
                if (sheet.Contains(hex.X, hex.Y)) changes.push_back({hex, sheet.At(hex.X, hex.Y), terrain});
            if (!changes.empty()) document.ApplyHexChanges(changes, false);
        }
        emit document.ObjectsChanged();
    }
    if (contents.Shown)
        window_.SetCaption(contents.Shown->empty() ? std::string(ProgramName)
                                                   : std::string(ProgramName) + " [" + *contents.Shown + "]");
    // The recovered changes are unsaved changes: this run's journal begins with them.
    Battlefield& m = document.Map();
    m.ScenarioModified = true;
    document.KeepChangesOutsideSteps();
    Close(true);
    if (contents.Hash.empty() || contents.Player > 0) {
        // Its base is no file: the next journal holds the battlefield whole.
        embedNext_ = true;
    } else {
        for (const JournalContents::Step& step : contents.Steps) {
            carried_.push_back("step\t" + JournalEscaped(step.Text));
            for (const std::string& line : step.Lines) carried_.emplace_back(JournalRecord(line));
            carried_.push_back("end");
        }
    }
    shadow_.clear();
    for (std::int32_t k = 1; k <= m.ObjectCount; ++k) shadow_.push_back(ObjectAt(m, k));
    shadowKnown_ = true;
    hexes_.clear();
    if (Begin()) ::fdatasync(fd_);
    QFile::remove(journal);
    return true;
}
