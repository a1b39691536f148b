#include "RecoveryJournal.h"

#include "ReadFile.h"
#include "ScenarioDocument.h"
#include "frmMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtGui/QUndoStack>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

namespace {

const QString kSuffix = QStringLiteral(".journal");

}  // namespace

// ---- The journal of the running window ----

RecoveryJournal::RecoveryJournal(frmMap& window, const QString& folder)
    : window_(window), folder_(folder.isEmpty() ? StateFolder() : folder) {
    ScenarioDocument& document = window_.Document();
    connect(document.UndoStack(), &QUndoStack::indexChanged, this, [this] { StackChanged(); });
    connect(document.UndoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean) StackChanged();
    });
    connect(&document, &ScenarioDocument::HexesChanged, this, [this](const std::vector<HexCoord>& hexes) {
        for (const HexCoord& hex : hexes) hexes_.insert({hex.X, hex.Y});
    });
}

RecoveryJournal::~RecoveryJournal() { Close(false); }

QString RecoveryJournal::StateFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/skirmark");
}

void RecoveryJournal::Discard() {
    Close(true);
    shadow_.clear();
    hexes_.clear();
    carried_.clear();
}

void RecoveryJournal::StackChanged() {
    ScenarioDocument& document = window_.Document();
    QUndoStack* steps = document.UndoStack();
    if (steps->isClean()) {
        // Nothing to lose: saved, undone back to the saved state, or a new
        // battlefield. What the objects are now is where the next journal starts.
        Close(true);
        const Battlefield& m = document.Map();
        shadow_.clear();
        for (std::int32_t k = 1; k <= m.ObjectCount; ++k) shadow_.push_back(ObjectAt(m, k));
        hexes_.clear();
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

bool RecoveryJournal::Begin() {
    if (fd_ >= 0) return true;
    const ScenarioDocument& document = window_.Document();
    const std::string file = document.FileName();
    if (QString::fromStdString(file).trimmed().isEmpty()) return false;  // nothing to replay onto
    const std::optional<std::string> bytes = ReadRegularFile(file);
    if (!bytes) return false;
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
    bool ok = WriteLine(JournalFirstLine) && WriteLine("file\t" + JournalEscaped(file)) &&
              WriteLine("size\t" + std::to_string(bytes->size())) && WriteLine("hash\t" + JournalHash(*bytes));
    for (const std::string& line : carried_) ok = ok && WriteLine(line);
    if (!ok) Close(true);
    return ok;
}

void RecoveryJournal::Append(const QString& stepText) {
    if (!Begin()) return;
    ScenarioDocument& document = window_.Document();
    const Battlefield& m = document.Map();
    bool ok = WriteLine("step\t" + JournalEscaped(stepText.toStdString()));
    const auto count = static_cast<std::size_t>(std::max(0, m.ObjectCount));
    if (count != shadow_.size()) ok = ok && WriteLine("count\t" + std::to_string(count));
    shadow_.resize(count);
    for (std::size_t k = 0; k < count && ok; ++k) {
        const ObjectInSlot now = ObjectAt(m, static_cast<std::int32_t>(k + 1));
        if (SameObject(now, shadow_[k]) && now.Control.ToolTipText == shadow_[k].Control.ToolTipText &&
            now.Control.Enabled == shadow_[k].Control.Enabled)
            continue;
        ok = WriteLine(JournalObjectRecord(static_cast<std::int32_t>(k + 1), now.Object, now.Control));
        shadow_[k] = now;
    }
    if (!hexes_.empty()) {
        MapSheet& sheet = document.Sheet();
        for (const auto& [X, Y] : hexes_) {
            if (ok && sheet.Contains(X, Y)) ok = WriteLine(JournalHexRecord(X, Y, sheet.At(X, Y)));
        }
        hexes_.clear();
    }
    ok = ok && WriteLine("end");
    // On the disk at once: a crash a moment later loses nothing of it.
    if (ok) ::fdatasync(fd_);
}

void RecoveryJournal::Close(bool remove) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (remove && !path_.isEmpty()) QFile::remove(path_);
    if (remove) path_.clear();
    if (remove) carried_.clear();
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
    const std::optional<std::string> bytes = ReadRegularFile(contents.File);
    if (!bytes || bytes->size() != contents.Size || JournalHash(*bytes) != contents.Hash) {
        Refuse(journal, bytes ? tr("'%1' has changed since").arg(QString::fromStdString(contents.File))
                              : tr("'%1' cannot be read").arg(QString::fromStdString(contents.File)));
        return false;
    }
    window_.OpenFromCommandLine(QString::fromStdString(contents.File));
    ScenarioDocument& document = window_.Document();
    Battlefield& m = document.Map();
    if (document.FileName() != contents.File || m.HexCount() <= 0) {
        Refuse(journal, tr("'%1' did not open").arg(QString::fromStdString(contents.File)));
        return false;
    }
    // Every step, in order, onto the file as it opened.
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
    // The recovered changes are unsaved changes: this run's journal begins with them.
    m.ScenarioModified = true;
    document.KeepChangesOutsideSteps();
    Close(true);
    for (const JournalContents::Step& step : contents.Steps) {
        carried_.push_back("step\t" + JournalEscaped(step.Text));
        for (const std::string& line : step.Lines) carried_.emplace_back(JournalRecord(line));
        carried_.push_back("end");
    }
    shadow_.clear();
    for (std::int32_t k = 1; k <= m.ObjectCount; ++k) shadow_.push_back(ObjectAt(m, k));
    hexes_.clear();
    if (Begin()) ::fdatasync(fd_);
    QFile::remove(journal);
    return true;
}
