#include "frmAbout.h"

#include "AccessibleNames.h"
#include "PlatformFonts.h"
#include "Twips.h"

#include "TerrainCatalogue.h"
#include "basFilenames.h"
#include "basMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Screen pixels are 15 twips. The outer size of a fixed single-border window
// includes a 3-pixel frame on each side and a 19-pixel caption; the window
// manager draws its own frame around the client area, so the client area
// gets the outer size less that frame.
constexpr int kFramePx = 3;
constexpr int kCaptionPx = 19;

constexpr int kLeft = Px(60);                // the window's left margin
constexpr int kPictureHeight = Px(2028);     // 135
constexpr int kRightAllowance = 12;          // right margin and frame, in the width rule
constexpr int kButtonGap = 8;
constexpr int kButtonHeight = 25;
constexpr int kTextGap = 10;                 // between picture, texts and buttons
constexpr int kOuterHeight = Px(frmAbout::WindowHeightTwips);  // 310
constexpr int kClientHeight = kOuterHeight - 2 * kFramePx - kCaptionPx;

}  // namespace

std::optional<ViewerCommand> PrepareViewerCommand(const QString& programFolder) {
    // The folder with its separator, then the file's name.
    QString folder = programFolder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    const QString readMePath = QString::fromStdString(AppendBackslash(folder.toStdString())) +
                               QStringLiteral("ReadMe.txt");
    if (!QFileInfo(readMePath).isFile()) return std::nullopt;

    // The desktop's opener shows a text file in the user's chosen viewer.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) return std::nullopt;
    return ViewerCommand{program, readMePath};
}

frmAbout::frmAbout(QWidget* owner, const QString& programFolder, ProgramStarter starter)
    : QDialog(owner), starter_(std::move(starter)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About..."));
    // A fixed dialog: a title bar without buttons or system menu.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    imgGraphic_ = new QLabel(this);
    imgGraphic_->setObjectName(QStringLiteral("imgGraphic"));
    imgGraphic_->setFrameShape(QFrame::Box);
    imgGraphic_->setFrameShadow(QFrame::Plain);
    imgGraphic_->setLineWidth(1);
    imgGraphic_->setScaledContents(true);
    const QPixmap picture(QStringLiteral(":/assets/") + QString::fromLatin1(AboutPictureAsset));
    if (!picture.isNull()) imgGraphic_->setPixmap(picture);  // otherwise an empty frame

    lblProgramNameAndVersion_ = new QLabel(QStringLiteral("Skirmark Mapping System [VERSION]"), this);
    lblProgramNameAndVersion_->setObjectName(QStringLiteral("lblProgramNameAndVersion"));
    lblProgramNameAndVersion_->setAlignment(Qt::AlignCenter);
    QFont nameFont(InstalledFontFamily(QStringLiteral("MS Sans Serif")));
    nameFont.setPointSizeF(9.6);
    lblProgramNameAndVersion_->setFont(nameFont);

    lblProgramBuildDate_ = new QLabel(QStringLiteral("[DATE]"), this);
    lblProgramBuildDate_->setObjectName(QStringLiteral("lblProgramBuildDate"));
    lblProgramBuildDate_->setAlignment(Qt::AlignCenter);

    cmdViewReadMe_ = new QPushButton(tr("&View Readme.txt"), this);
    cmdViewReadMe_->setObjectName(QStringLiteral("cmdViewReadMe"));
    cmdViewReadMe_->setEnabled(false);
    cmdClose_ = new QPushButton(tr("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setDefault(true);  // Enter closes; Esc closes as any dialog's cancel

    connect(cmdViewReadMe_, &QPushButton::clicked, this, [this] { cmdViewReadMe_Click(); });
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);

    // Texts, layout, then the viewer command.
    lblProgramNameAndVersion_->setText(QString::fromUtf8(ProgramName) + QLatin1Char(' ') +
                                       QString::fromUtf8(ProgramVersion));
    lblProgramBuildDate_->setText(QString::fromUtf8(ProgramBuildDate));
    LayOut();

    viewer_ = PrepareViewerCommand(programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                           : programFolder);
    cmdViewReadMe_->setEnabled(viewer_.has_value());
    cmdClose_->setFocus();

    // Centred on its owner.
    if (owner) {
        const QRect ownerFrame = owner->window()->frameGeometry();
        const QSize outer(width() + 2 * kFramePx, height() + 2 * kFramePx + kCaptionPx);
        move(ownerFrame.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
    NameControls(*this);
}

void frmAbout::LayOut() {
    // Everything follows W, the width of the name sized to its text. The
    // labels sit just under the picture and the buttons just under them; the
    // window is as high as that needs, at most its full height, so no empty
    // band is left between the texts and the buttons.
    lblProgramNameAndVersion_->adjustSize();
    const int w = lblProgramNameAndVersion_->width();
    const int outerWidth = kLeft + w + kRightAllowance;

    const int buttonWidth = w / 2 - 3;
    imgGraphic_->setGeometry(kLeft, kLeft, w, kPictureHeight);
    const int nameHeight = lblProgramNameAndVersion_->height();
    const int dateHeight = lblProgramBuildDate_->sizeHint().height();
    const int labelGap = 2;
    const int nameTop = kLeft + kPictureHeight + kTextGap;
    lblProgramNameAndVersion_->move(kLeft, nameTop);
    lblProgramBuildDate_->setGeometry(kLeft, nameTop + nameHeight + labelGap, w, dateHeight);
    const int buttonTop = lblProgramBuildDate_->geometry().bottom() + 1 + kTextGap;
    cmdViewReadMe_->setGeometry(kLeft, buttonTop, buttonWidth, kButtonHeight);
    cmdClose_->setGeometry(kLeft + buttonWidth + kButtonGap, buttonTop, buttonWidth, kButtonHeight);
    setFixedSize(outerWidth - 2 * kFramePx, std::min(kClientHeight, buttonTop + kButtonHeight + kLeft + 4));
}

void frmAbout::cmdViewReadMe_Click() {
    if (!viewer_) return;
    // A failure to start the viewer is ignored.
    const QStringList arguments{viewer_->ReadMePath};
    if (starter_) starter_(viewer_->Program, arguments);
    else QProcess::startDetached(viewer_->Program, arguments);
}
