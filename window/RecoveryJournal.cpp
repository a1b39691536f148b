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
#include <charconv>
#include <cstdio>
#include <sstream>

namespace {

constexpr const char* kFirstLine = "skirmark journal 1";
const QString kSuffix = QStringLiteral(".journal");

std::uint32_t Checksum(std::string_view text) {
    std::uint32_t sum = 2166136261u;
    for (const char ch : text) sum = (sum ^ static_cast<unsigned char>(ch)) * 16777619u;
    return sum;
}

std::string Hex(std::uint64_t value, int digits) {
    char text[20];
    std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

// A field with its tabs, line ends and backslashes written as \t, \n, \r and \\.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += ch;
        }
    }
    return out;
}

std::string Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string ObjectFields(std::int32_t slot, const ObjectInSlot& slotted) {
    const clsMapObject& o = slotted.Object;
    const ObjectControl& c = slotted.Control;
    std::ostringstream line;
    line << "object\t" << slot << '\t' << o.X << '\t' << o.Y << '\t' << o.Facing << '\t' << o.Color << '\t'
         << Escaped(o.Name) << '\t' << Escaped(o.ImageSet) << '\t' << Escaped(o.Text) << '\t' << c.Source << '\t'
         << c.Facing << '\t' << c.MaskColor << '\t' << Escaped(c.ToolTipText) << '\t' << (c.Enabled ? 1 : 0);
    return line.str();
}

bool ReadObject(const std::vector<std::string_view>& f, std::int32_t& slot, ObjectInSlot& slotted) {
    if (f.size() != 14) return false;
    clsMapObject& o = slotted.Object;
    ObjectControl& c = slotted.Control;
    int enabled = 0;
    if (!ReadNumber(f[1], slot) || slot < 1 || !ReadNumber(f[2], o.X) || !ReadNumber(f[3], o.Y) ||
        !ReadNumber(f[4], o.Facing) || !ReadNumber(f[5], o.Color) || !ReadNumber(f[9], c.Source) ||
        !ReadNumber(f[10], c.Facing) || !ReadNumber(f[11], c.MaskColor) || !ReadNumber(f[13], enabled))
        return false;
    o.Name = Unescaped(f[6]);
    o.ImageSet = Unescaped(f[7]);
    o.Text = Unescaped(f[8]);
    c.ToolTipText = Unescaped(f[12]);
    c.Enabled = enabled != 0;
    return true;
}

std::string HexFields(std::int32_t X, std::int32_t Y, const SheetHex& hex) {
    std::string line = "hex\t" + std::to_string(X) + '\t' + std::to_string(Y) + '\t' + std::to_string(hex.Elevation);
    for (const std::string& feature : hex.Features) line += '\t' + Escaped(feature);
    return line;
}

}  // namespace

std::string JournalHash(const std::string& bytes) {
    std::uint64_t sum = 14695981039346656037ull;
    for (const char ch : bytes) sum = (sum ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    return Hex(sum, 16);
}

JournalContents ReadJournal(const std::string& text) {
    JournalContents contents;
    auto damaged = [&](const std::string& why) {
        contents.Steps.clear();
        contents.Problem = why;
        return contents;
    };
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) break;  // a last line cut off: never complete
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    JournalContents::Step step;
    bool inStep = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const std::size_t tab = line.rfind('\t');
        if (tab == std::string_view::npos || line.substr(tab + 1) != Hex(Checksum(line.substr(0, tab)), 8))
            return damaged("line " + std::to_string(n + 1) + " is damaged");
        const std::string_view payload = line.substr(0, tab);
        const std::vector<std::string_view> f = Fields(payload);
        if (n == 0) {
            if (payload != kFirstLine) return damaged("it is not a journal of this program");
            continue;
        }
        if (f[0] == "file" && f.size() == 2 && n == 1) {
            contents.File = Unescaped(f[1]);
        } else if (f[0] == "size" && f.size() == 2 && n == 2) {
            if (!ReadNumber(f[1], contents.Size)) return damaged("line 3 is damaged");
        } else if (f[0] == "hash" && f.size() == 2 && n == 3) {
            contents.Hash = std::string(f[1]);
        } else if (n <= 3) {
            return damaged("its heading is damaged");
        } else if (f[0] == "step" && !inStep) {
            step = JournalContents::Step{};
            step.Text = f.size() > 1 ? Unescaped(f[1]) : std::string();
            inStep = true;
            continue;
        } else if (!inStep) {
            return damaged("line " + std::to_string(n + 1) + " stands outside a step");
        } else if (f[0] == "count" && f.size() == 2) {
            if (!ReadNumber(f[1], step.Count) || step.Count < 0) return damaged("line " + std::to_string(n + 1) + " is damaged");
        } else if (f[0] == "object") {
            std::int32_t slot = 0;
            ObjectInSlot object;
            if (!ReadObject(f, slot, object)) return damaged("line " + std::to_string(n + 1) + " is damaged");
            step.Objects.emplace_back(slot, std::move(object));
        } else if (f[0] == "hex" && f.size() >= 4) {
            HexCoord hex;
            int elevation = 0;
            if (!ReadNumber(f[1], hex.X) || !ReadNumber(f[2], hex.Y) || !ReadNumber(f[3], elevation) ||
                elevation < LowestElevation || elevation > HighestElevation)
                return damaged("line " + std::to_string(n + 1) + " is damaged");
            SheetHex terrain;
            terrain.Elevation = static_cast<std::int8_t>(elevation);
            for (std::size_t k = 4; k < f.size(); ++k) terrain.Features.push_back(Unescaped(f[k]));
            step.Hexes.emplace_back(hex, std::move(terrain));
        } else if (f[0] == "end" && f.size() == 1) {
            inStep = false;
            contents.Steps.push_back(std::move(step));
            step = JournalContents::Step{};
            continue;
        } else {
            return damaged("line " + std::to_string(n + 1) + " is not understood");
        }
        if (inStep) step.Lines.emplace_back(line);
    }
    if (contents.File.empty() || contents.Hash.empty()) return damaged("its heading is missing");
    // A step begun but not ended is the one the program was writing when it
    // ended: it was never complete and is left out.
    return contents;
}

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
    const std::string line = payload + '\t' + Hex(Checksum(payload), 8) + '\n';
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
    bool ok = WriteLine(kFirstLine) && WriteLine("file\t" + Escaped(file)) &&
              WriteLine("size\t" + std::to_string(bytes->size())) && WriteLine("hash\t" + JournalHash(*bytes));
    for (const std::string& line : carried_) ok = ok && WriteLine(line);
    if (!ok) Close(true);
    return ok;
}

void RecoveryJournal::Append(const QString& stepText) {
    if (!Begin()) return;
    ScenarioDocument& document = window_.Document();
    const Battlefield& m = document.Map();
    bool ok = WriteLine("step\t" + Escaped(stepText.toStdString()));
    const auto count = static_cast<std::size_t>(std::max(0, m.ObjectCount));
    if (count != shadow_.size()) ok = ok && WriteLine("count\t" + std::to_string(count));
    shadow_.resize(count);
    for (std::size_t k = 0; k < count && ok; ++k) {
        const ObjectInSlot now = ObjectAt(m, static_cast<std::int32_t>(k + 1));
        if (SameObject(now, shadow_[k]) && now.Control.ToolTipText == shadow_[k].Control.ToolTipText &&
            now.Control.Enabled == shadow_[k].Control.Enabled)
            continue;
        ok = WriteLine(ObjectFields(static_cast<std::int32_t>(k + 1), now));
        shadow_[k] = now;
    }
    if (!hexes_.empty()) {
        MapSheet& sheet = document.Sheet();
        for (const auto& [X, Y] : hexes_) {
            if (ok && sheet.Contains(X, Y)) ok = WriteLine(HexFields(X, Y, sheet.At(X, Y)));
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
        for (const auto& [slot, object] : step.Objects)
            if (slot <= m.ObjectCount) PutObjectAt(m, slot, object);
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
        carried_.push_back("step\t" + Escaped(step.Text));
        carried_.insert(carried_.end(), step.Lines.begin(), step.Lines.end());
        carried_.push_back("end");
    }
    // Lines as written carry their checksums: the payloads are kept.
    for (std::string& line : carried_) {
        const std::size_t tab = line.rfind('\t');
        if (line.rfind("step\t", 0) != 0 && line != "end" && tab != std::string::npos) line.resize(tab);
    }
    shadow_.clear();
    for (std::int32_t k = 1; k <= m.ObjectCount; ++k) shadow_.push_back(ObjectAt(m, k));
    hexes_.clear();
    if (Begin()) ::fdatasync(fd_);
    QFile::remove(journal);
    return true;
}
