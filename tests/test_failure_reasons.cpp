// A failed save or load keeps its own message as the box's text and gives
// the system's reason (and the file) as the box's details.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "LoadPipeline.h"
#include "ScenarioSave.h"
#include "SystemReason.h"
#include "Translations.h"
#include "TestSupport.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Box {
    std::string Text;
    std::string Details;
};

// Runs work, answering each message box with OK and noting what it said.
std::vector<Box> BoxesOf(const std::function<void()>& work) {
    std::vector<Box> boxes;
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxes.push_back({box->text().toStdString(), box->detailedText().toStdString()});
        box->button(QMessageBox::Ok)->click();
    });
    answerer.start();
    work();
    answerer.stop();
    return boxes;
}

struct LoadCase {
    const char* Name;
    std::function<void(const fs::path&)> Make;  // puts the thing at the path
    const char* Reason;
};

TEST(FailureReasons, ALoadThatCannotReadItsFileNamesItAndSaysWhy) {
    QTemporaryDir dir;
    const LoadCase cases[] = {
        {"missing", [](const fs::path&) {}, "No such file or directory"},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a FIFO, not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder, not a file"},
    };
    frmMap window;
    SetTestUi(&window.Ui());
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path path = fs::path(dir.path().toStdString()) / (std::string(c.Name) + ".scn");
        c.Make(path);
        const std::vector<Box> boxes = BoxesOf([&] { OpenScenario(window.Map(), window.Ui(), path.string(), TestLoadSettings()); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, "Unknown error while loading map(s).");
        EXPECT_EQ(boxes[0].Details, "'" + path.string() + "': " + c.Reason);
    }
    SetTestUi(nullptr);
}

struct SaveCase {
    const char* Name;
    const char* Target;  // below the test's folder
    const char* Reason;
    bool OnlyForUsers;   // the superuser may write a read-only folder
    rlim_t FileSizeLimit;
};

TEST(FailureReasons, AFailedSaveSaysWhy) {
    const SaveCase cases[] = {
        {"read-only folder", "readonly/Crossing.scn", "Permission denied", true, RLIM_INFINITY},
        {"missing folder", "missing/Crossing.scn", "No such file or directory", false, RLIM_INFINITY},
        // As a full disk would: the file cannot grow.
        {"no room to grow", "Crossing.scn", "File too large", false, 256},
    };
    QTemporaryDir dir;
    fs::create_directory(dir.filePath(QStringLiteral("readonly")).toStdString());
    fs::permissions(dir.filePath(QStringLiteral("readonly")).toStdString(), fs::perms(0555));
    frmMap window;
    SetTestUi(&window.Ui());
    OpenScenario(window.Map(), window.Ui(), SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn", TestLoadSettings());
    ASSERT_GT(window.Map().HexCount(), 0);
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.OnlyForUsers && ::geteuid() == 0) continue;
        const std::string target = dir.filePath(QString::fromLatin1(c.Target)).toStdString();
        window.Map().ScenarioFileName = target;
        struct rlimit before {};
        ::getrlimit(RLIMIT_FSIZE, &before);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = before;
        limited.rlim_cur = c.FileSizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        const std::vector<Box> boxes = BoxesOf([&] { SaveScenario(window.Map(), window.Ui(), false); });
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, "Unable to save scenario as '" + target + "'.");
        EXPECT_EQ(boxes[0].Details, c.Reason);
        EXPECT_FALSE(fs::exists(target));
    }
    fs::permissions(dir.filePath(QStringLiteral("readonly")).toStdString(), fs::perms(0755));
    SetTestUi(nullptr);
}

// The system's reasons are the C library's words in English, byte for byte.
TEST(FailureReasons, TheSystemsReasonsAreItsOwnWordsInEnglish) {
    for (int error = 1; error < 134; ++error) {
        // Copied first: the C library's next strerror may free the text of an unknown error.
        const std::string words = std::strerror(error);
        EXPECT_EQ(SystemReason(error).English(), words) << error;
    }
}

// In German and French the details of a failed load and save speak the
// language too, the file's name as it is.
TEST(FailureReasons, TheReasonsSpeakTheUsersLanguage) {
    const struct {
        const char* Locale;
        const char* Folder;   // a folder opened as a scenario
        const char* Missing;  // a save into a folder that is not there
    } cases[] = {
        {"en_US", "'%1': a folder, not a file", "No such file or directory"},
        {"de_DE", "\xe2\x80\x9e%1\xe2\x80\x9c: ein Ordner, keine Datei", "Datei oder Ordner nicht gefunden"},
        // (The box's details read back through its text field, which gives the
        // non-breaking space before the colon as a plain one.)
        {"fr_FR", "\xc2\xab %1 \xc2\xbb : un dossier, pas un fichier", "Aucun fichier ou dossier de ce nom"},
    };
    QTemporaryDir dir;
    const fs::path folder = fs::path(dir.path().toStdString()) / "Folder \xc3\xa9t\xc3\xa9.scn";
    fs::create_directory(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        const Translations translations(QLocale(QString::fromLatin1(c.Locale)));
        frmMap window;
        SetTestUi(&window.Ui());
        std::vector<Box> boxes = BoxesOf([&] { OpenScenario(window.Map(), window.Ui(), folder.string(), TestLoadSettings()); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Details, FillPattern(c.Folder, {folder.string()}));
        OpenScenario(window.Map(), window.Ui(), SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn", TestLoadSettings());
        window.Map().ScenarioFileName = dir.filePath(QStringLiteral("missing/Crossing.scn")).toStdString();
        boxes = BoxesOf([&] { SaveScenario(window.Map(), window.Ui(), false); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Details, c.Missing);
        SetTestUi(nullptr);
    }
}

}  // namespace
