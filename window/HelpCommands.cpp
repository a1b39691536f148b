// Help > Dice Roller and About.
#include "frmAbout.h"
#include "PlaceBeside.h"
#include "frmDice.h"
#include "frmMap.h"
#include "Remembered.h"
#include "StartPage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtGui/QAction>

namespace {

// Where ReadMe.txt lies: beside the program in the build tree, in the
// documentation folder once installed (share/doc/skirmark, reached from the
// window's program in libexec/skirmark).
QString ReadMeFolder() {
    const QString beside = QCoreApplication::applicationDirPath();
    if (QFileInfo(beside + QStringLiteral("/ReadMe.txt")).isFile()) return beside;
    const QString installed = QDir::cleanPath(beside + QStringLiteral("/" SKIRMARK_DOC_FROM_PROGRAM));
    if (QFileInfo(installed + QStringLiteral("/ReadMe.txt")).isFile()) return installed;
    return beside;
}

// The one dice roller window while it is open; it deletes itself on close.
QPointer<frmDice>& DiceRoller() {
    static QPointer<frmDice> window;
    return window;
}

}  // namespace

void frmMap::mnuHelpDiceRoller_Click() {
    QPointer<frmDice>& dice = DiceRoller();
    if (!dice) {
        // Modeless and without owner: the map stays usable beside it.
        dice = new frmDice(nullptr);
        dice->setAttribute(Qt::WA_DeleteOnClose);
        // A roller still open when the program ends goes with it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, dice, &QObject::deleteLater);
    }
    // While a game is open, every roll goes into its record.
    dice->OnRolled = [this](const DiceRollResult& roll) { GameDiceRolled(roll); };
    // Each time it comes up it stands beside the window, on the window's screen.
    if (!dice->isVisible()) PlaceBesideWindow(*dice, *this);
    if (dice->isMinimized()) dice->showNormal();
    else dice->show();
    dice->raise();
    dice->activateWindow();
}

void frmMap::CreateStartPage() {
    StartPage::Offer offer;
    offer.NewMapSheet = MenuItem(QStringLiteral("mnuFileNewMapSheet"));
    offer.CreateBattlefield = MenuItem(QStringLiteral("mnuFileCreate"));
    offer.Open = MenuItem(QStringLiteral("mnuFileOpen"));
    offer.UserGuide = MenuItem(QStringLiteral("mnuHelpUserGuide"));
    offer.Recent = [] { return RecentScenarios(); };
    offer.Examples = [] { return ExampleFiles(QCoreApplication::applicationDirPath()); };
    offer.OpenFile = [this](const QString& path) {
        if (!InTheMiddleOfWork()) OpenRecentScenario(path);
    };
    startPage_ = new StartPage(picMapFrame_, std::move(offer));
    ShowStartPage(true);
}

void frmMap::ShowStartPage(bool shown) {
    if (!startPage_) return;
    if (shown) {
        startPage_->Refresh();
        startPage_->show();
        startPage_->raise();
    } else {
        startPage_->hide();
    }
}

QWidget* frmMap::StartPageWidget() const { return startPage_; }

void frmMap::UpdateUserGuideItem() {
    if (QAction* item = MenuItem(QStringLiteral("mnuHelpUserGuide")))
        item->setEnabled(PrepareViewerCommand(userGuideFolder_.isEmpty() ? ReadMeFolder() : userGuideFolder_).has_value());
}

void frmMap::mnuHelpUserGuide_Click() {
    const std::optional<ViewerCommand> viewer =
        PrepareViewerCommand(userGuideFolder_.isEmpty() ? ReadMeFolder() : userGuideFolder_);
    if (!viewer) return;
    // A failure to start the viewer is ignored, as About's button ignores it.
    const QStringList arguments{viewer->ReadMePath};
    if (userGuideStarter_) userGuideStarter_(viewer->Program, arguments);
    else QProcess::startDetached(viewer->Program, arguments);
}

void frmMap::mnuHelpAbout_Click() {
    frmAbout about(this, ReadMeFolder());
    about.exec();
}
