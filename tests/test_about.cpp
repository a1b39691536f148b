// The About box: its texts, the layout that follows the width of the name,
// Enter and Esc, the read-me viewer over the registry layer, and the viewer
// started with the read-me's path as one argument.
#include "basMap.h"
#include "basRegistry.h"
#include "frmAbout.h"
#include "frmMap.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <map>

namespace {

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A program folder with or without ReadMe.txt, and a viewer the registry
// layer finds (or not).
class AboutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    void TearDown() override { SetRegistryPlatform(nullptr); }

    QString Folder() const { return folder_.path(); }
    void PutReadMe(const QString& folder) { WriteFile(folder + QStringLiteral("/ReadMe.txt"), "Read me.\n"); }
    void ViewerOnPath(const std::string& program) {
        SetRegistryPlatform(MakeDesktopRegistry([program](const std::string& name) {
            return name == "xdg-open" ? program : std::string();
        }));
    }

    QTemporaryDir folder_;
};

template <typename T>
T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

TEST_F(AboutTest, TextsAndButtons) {
    frmAbout about(nullptr, Folder());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(Child<QLabel>(about, "lblProgramNameAndVersion")->text(),
              QStringLiteral("Skirmark Mapping System Beta 0.11.0"));
    EXPECT_EQ(Child<QLabel>(about, "lblProgramBuildDate")->text(), QStringLiteral("December 30, 2001"));
    EXPECT_EQ(Child<QPushButton>(about, "cmdViewReadMe")->text(), QStringLiteral("&View Readme.txt"));
    EXPECT_EQ(Child<QPushButton>(about, "cmdClose")->text(), QStringLiteral("&Close"));
    EXPECT_TRUE(Child<QPushButton>(about, "cmdClose")->isDefault());
    EXPECT_TRUE(about.isModal());
    // No buttons in the title bar.
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
}

TEST_F(AboutTest, TheLayoutFollowsTheWidthOfTheName) {
    frmAbout about(nullptr, Folder());
    QLabel* name = Child<QLabel>(about, "lblProgramNameAndVersion");
    QLabel* date = Child<QLabel>(about, "lblProgramBuildDate");
    QLabel* picture = Child<QLabel>(about, "imgGraphic");
    QPushButton* view = Child<QPushButton>(about, "cmdViewReadMe");
    QPushButton* close = Child<QPushButton>(about, "cmdClose");

    // W is the name sized to its text.
    const int w = name->width();
    EXPECT_EQ(w, name->sizeHint().width());
    EXPECT_GE(w, name->fontMetrics().horizontalAdvance(name->text()));
    EXPECT_EQ(name->x(), 4);  // the left margin of 60 twips

    // Outer width = left + W + 12 px; the client area is that less the 3-px frame on each side.
    EXPECT_EQ(about.width(), name->x() + w + 12 - 6);
    EXPECT_EQ(about.height(), 310 - 25);  // 4656 twips less frame and caption

    EXPECT_EQ(picture->geometry(), QRect(name->x(), 4, w, 135));
    EXPECT_EQ(date->x(), name->x());
    EXPECT_EQ(date->width(), w);
    EXPECT_GT(date->y(), name->geometry().bottom());
    EXPECT_GT(name->y(), picture->geometry().bottom());

    // Each button is W div 2 - 3 px; Close stands 8 px right of View.
    EXPECT_EQ(view->width(), w / 2 - 3);
    EXPECT_EQ(close->width(), w / 2 - 3);
    EXPECT_EQ(view->x(), name->x());
    EXPECT_EQ(close->x(), view->x() + view->width() + 8);
    EXPECT_EQ(close->y(), view->y());
    EXPECT_GT(view->y(), date->geometry().bottom());
    // Together they span about W, inside the window.
    EXPECT_LE(std::abs(close->geometry().right() + 1 - view->x() - w), 3);
    for (QWidget* child : about.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(about.rect().contains(child->geometry())) << child->objectName().toStdString();
}

TEST_F(AboutTest, ViewButtonNeedsTheReadMeAndAViewer) {
    struct Case {
        bool ReadMe;
        std::string Viewer;  // what the PATH lookup finds
        bool Enabled;
    };
    const Case cases[] = {
        {false, "/usr/bin/xdg-open", false},
        {true, "", false},
        {false, "", false},
        {true, "/usr/bin/xdg-open", true},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        if (c.ReadMe) PutReadMe(folder.path());
        ViewerOnPath(c.Viewer);
        frmAbout about(nullptr, folder.path());
        EXPECT_EQ(Child<QPushButton>(about, "cmdViewReadMe")->isEnabled(), c.Enabled)
            << c.ReadMe << " [" << c.Viewer << "]";
        EXPECT_EQ(about.ViewerCommandLine().isEmpty(), !c.Enabled);
        if (c.Enabled)
            EXPECT_EQ(about.ViewerCommandLine(),
                      QStringLiteral("/usr/bin/xdg-open ") + folder.path() + QStringLiteral("/ReadMe.txt"));
    }
}

TEST_F(AboutTest, AReadMeFolderIsNotAReadMe) {
    QDir(Folder()).mkdir(QStringLiteral("ReadMe.txt"));
    ViewerOnPath("/usr/bin/xdg-open");
    frmAbout about(nullptr, Folder());
    EXPECT_FALSE(Child<QPushButton>(about, "cmdViewReadMe")->isEnabled());
}

TEST_F(AboutTest, APathWithSpacesAndQuotesStaysOneArgument) {
    const QString folder = Folder() + QStringLiteral("/Program Files/Skir 'mark\" x");
    ASSERT_TRUE(QDir().mkpath(folder));
    PutReadMe(folder);
    ViewerOnPath("/opt/viewer/xdg-open");
    QString program;
    QStringList arguments;
    frmAbout about(nullptr, folder, [&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        return false;  // a failed start is ignored
    });
    const QString readMe = folder + QStringLiteral("/ReadMe.txt");
    EXPECT_EQ(about.ViewerCommandLine(), QStringLiteral("/opt/viewer/xdg-open ") + readMe);
    Child<QPushButton>(about, "cmdViewReadMe")->click();
    EXPECT_EQ(program, QStringLiteral("/opt/viewer/xdg-open"));
    EXPECT_EQ(arguments, QStringList{readMe});
}

TEST_F(AboutTest, TheViewerReallyStartsWithTheReadMePath) {
    // A stand-in viewer that writes down how many arguments it got and the first.
    const QString folder = Folder() + QStringLiteral("/my programs/it's here");
    ASSERT_TRUE(QDir().mkpath(folder));
    PutReadMe(folder);
    const QString script = Folder() + QStringLiteral("/viewer.sh");
    const QString record = Folder() + QStringLiteral("/seen.txt");
    WriteFile(script, QStringLiteral("#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > '%1.part'\nmv '%1.part' '%1'\n")
                          .arg(record)
                          .toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ViewerOnPath(script.toStdString());

    frmAbout about(nullptr, folder);
    Child<QPushButton>(about, "cmdViewReadMe")->click();
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(record) && waited.elapsed() < 20000) QThread::msleep(20);
    QFile seen(record);
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly)) << "the viewer did not start";
    EXPECT_EQ(QString::fromUtf8(seen.readAll()), QStringLiteral("1\n") + folder + QStringLiteral("/ReadMe.txt\n"));
}

// A registry with one key whose default value is given; it counts opens and closes.
class FakeRegistry : public RegistryPlatform {
public:
    FakeRegistry(std::uint32_t type, std::string text, std::uint32_t number, int* opens, int* closes,
                 bool readFails = false)
        : type_(type), text_(std::move(text)), number_(number), opens_(opens), closes_(closes),
          readFails_(readFails) {}
    bool OpenKey(std::uint32_t root, const std::string& path, Key& key) override {
        if (root != HKEY_LOCAL_MACHINE || path != TextViewerKey) return false;
        ++*opens_;
        key = 7;
        return true;
    }
    bool QueryValueInfo(Key, const std::string& name, std::uint32_t& type, std::uint32_t& size) override {
        if (!name.empty()) return false;
        type = type_;
        size = static_cast<std::uint32_t>(text_.size() + 1);
        return true;
    }
    bool QueryString(Key, const std::string&, std::uint32_t size, std::string& bytes) override {
        if (readFails_) return false;
        bytes = text_ + '\0';
        bytes.resize(size);
        return true;
    }
    bool QueryNumber(Key, const std::string&, std::uint32_t& number) override {
        number = number_;
        return true;
    }
    void CloseKey(Key key) override {
        EXPECT_EQ(key, 7u);
        ++*closes_;
    }

private:
    std::uint32_t type_;
    std::string text_;
    std::uint32_t number_;
    int* opens_;
    int* closes_;
    bool readFails_;
};

TEST_F(AboutTest, GetRegistryValueKeepsItsContract) {
    struct Case {
        const char* What;
        std::uint32_t Type;
        bool ReadFails;
        std::uint32_t Root;
        const char* ValueName;
        bool Read;
        RegistryValue Result;
        int Opens;
    };
    const std::string withZero = std::string("/usr/bin/viewer") + '\0';
    const RegistryValue untouched = std::string("before");
    const Case cases[] = {
        {"string", REG_SZ, false, HKEY_LOCAL_MACHINE, "", true, withZero, 1},
        {"number", REG_DWORD, false, HKEY_LOCAL_MACHINE, "", true, std::uint32_t{42}, 1},
        {"expandable string", REG_EXPAND_SZ, false, HKEY_LOCAL_MACHINE, "", false, untouched, 1},
        {"binary", 3, false, HKEY_LOCAL_MACHINE, "", false, untouched, 1},
        {"string read fails", REG_SZ, true, HKEY_LOCAL_MACHINE, "", false, std::monostate{}, 1},
        {"value missing", REG_SZ, false, HKEY_LOCAL_MACHINE, "Other", false, untouched, 1},
        {"key missing", REG_SZ, false, HKEY_CURRENT_USER, "", false, untouched, 0},
    };
    for (const Case& c : cases) {
        int opens = 0;
        int closes = 0;
        SetRegistryPlatform(std::make_unique<FakeRegistry>(c.Type, "/usr/bin/viewer", 42, &opens, &closes, c.ReadFails));
        RegistryValue result = untouched;
        EXPECT_EQ(GetRegistryValue(c.Root, TextViewerKey, c.ValueName, result), c.Read) << c.What;
        EXPECT_EQ(result, c.Result) << c.What;
        EXPECT_EQ(opens, c.Opens) << c.What;
        EXPECT_EQ(closes, opens) << c.What << ": the key is closed on every path after it was opened";
    }
}

TEST_F(AboutTest, OnlyAStringValueNamesAViewer) {
    PutReadMe(Folder());
    int opens = 0;
    int closes = 0;
    for (std::uint32_t type : {REG_EXPAND_SZ, REG_DWORD}) {
        SetRegistryPlatform(std::make_unique<FakeRegistry>(type, "/usr/bin/viewer", 42, &opens, &closes));
        frmAbout about(nullptr, Folder());
        EXPECT_FALSE(Child<QPushButton>(about, "cmdViewReadMe")->isEnabled()) << type;
    }
    SetRegistryPlatform(std::make_unique<FakeRegistry>(REG_SZ, "/usr/bin/viewer", 0, &opens, &closes));
    frmAbout about(nullptr, Folder());
    EXPECT_EQ(about.ViewerCommandLine(), QStringLiteral("/usr/bin/viewer ") + Folder() + QStringLiteral("/ReadMe.txt"));
}

TEST_F(AboutTest, TheDesktopRegistryAnswersForTheTextViewerKeyOnly) {
    ViewerOnPath("/usr/bin/xdg-open");
    RegistryValue value;
    EXPECT_TRUE(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\TXTFILE\\shell\\open\\command", "", value));
    EXPECT_EQ(value, RegistryValue(std::string("/usr/bin/xdg-open") + '\0'));
    EXPECT_FALSE(GetRegistryValue(HKEY_CURRENT_USER, TextViewerKey, "", value));
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, "Software\\CLASSES\\htmlfile\\shell\\open\\command", "", value));
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, TextViewerKey, "Name", value));
    ViewerOnPath("");
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, TextViewerKey, "", value));
}

TEST_F(AboutTest, EnterAndEscBothClose) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        frmAbout about(nullptr, Folder());
        about.show();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&about, &press);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST_F(AboutTest, CentredOnItsOwner) {
    QWidget owner;
    owner.setGeometry(200, 150, 600, 700);
    owner.show();
    frmAbout about(&owner, Folder());
    const QPoint aboutCentre(about.x() + (about.width() + 6) / 2, about.y() + (about.height() + 25) / 2);
    const QPoint ownerCentre = owner.frameGeometry().center();
    EXPECT_LE((aboutCentre - ownerCentre).manhattanLength(), 2);
}

TEST_F(AboutTest, TheMenuCommandOpensItModallyOverTheMainWindow) {
    frmMap window;
    window.show();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->objectName(), QStringLiteral("frmAbout"));
        EXPECT_EQ(modal->parentWidget(), &window);
        seen = true;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(modal, &esc);
    });
    window.mnuHelpAbout_Click();
    EXPECT_TRUE(seen);
}

}  // namespace
