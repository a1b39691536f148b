#include "frmDice.h"

#include "AccessibleNames.h"
#include "RollDice.h"
#include "TerrainCatalogue.h"
#include "Twips.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QTextCursor>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

namespace {

// Screen pixels are 15 twips. The outer size of a fixed single-border window
// includes a 3-pixel frame on each side and a 19-pixel caption; the window
// manager draws its own frame around the client area, so the client area
// gets the outer size less that frame.
constexpr int kFramePx = 3;
constexpr int kCaptionPx = 19;
constexpr int kOuterWidthPx = Px(frmDice::WindowWidthTwips);    // 210
constexpr int kOuterHeightPx = Px(frmDice::WindowHeightTwips);  // 226
constexpr int kClientWidthPx = kOuterWidthPx - 2 * kFramePx;
constexpr int kClientHeightPx = kOuterHeightPx - 2 * kFramePx - kCaptionPx;

constexpr int kMargin = 4;
constexpr int kGap = 4;
constexpr int kRowHeight = 23;
constexpr int kQuickButtonWidth = 34;
constexpr int kOkWidth = 36;
constexpr int kBottomButtonHeight = 25;

}  // namespace

frmDice::frmDice(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDice"));
    setWindowTitle(tr("Dice Roller"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/") + QString::fromLatin1(WindowIconAsset)));
    // A fixed tool window of its own: a title bar with the close button only.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidthPx, kClientHeightPx);

    cmdRoll1d6_ = new QPushButton(QStringLiteral("1d6"), this);
    cmdRoll1d6_->setObjectName(QStringLiteral("cmdRoll1d6"));
    cmdRoll2d6_ = new QPushButton(QStringLiteral("2d6"), this);
    cmdRoll2d6_->setObjectName(QStringLiteral("cmdRoll2d6"));
    txtRoll_ = new QLineEdit(this);
    txtRoll_->setObjectName(QStringLiteral("txtRoll"));
    txtRoll_->setToolTip(tr("Enter roll in form of \"AdB+C\"."));
    cmdOk_ = new QPushButton(tr("&Ok"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setDefault(true);
    cmdOk_->setEnabled(false);
    txtResults_ = new QPlainTextEdit(this);
    txtResults_->setObjectName(QStringLiteral("txtResults"));
    txtResults_->setReadOnly(true);
    txtResults_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResults_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtResults_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Long rolls (1000d100 makes some 4900 characters) wrap only between the
    // terms, never inside a number, in a compact fixed-pitch font whose
    // digits line up from one wrapped line to the next.
    txtResults_->setWordWrapMode(QTextOption::WordWrap);
    QFont logFont(QStringLiteral("DejaVu Sans Mono"));
    logFont.setStyleHint(QFont::Monospace);
    logFont.setFixedPitch(true);
    logFont.setPointSizeF(8);
    txtResults_->setFont(logFont);
    // Read-only, but the caret stays visible so the newest line is in view.
    txtResults_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    cmdClear_ = new QPushButton(tr("Clea&r"), this);
    cmdClear_->setObjectName(QStringLiteral("cmdClear"));
    cmdClear_->setEnabled(false);
    cmdClose_ = new QPushButton(tr("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));

    // Top row: the quick buttons, the roll box and Ok at its right end; the
    // log fills the middle; Clear and Close share the bottom row.
    const int innerWidth = kClientWidthPx - 2 * kMargin;
    int x = kMargin;
    cmdRoll1d6_->setGeometry(x, kMargin, kQuickButtonWidth, kRowHeight);
    x += kQuickButtonWidth + 2;
    cmdRoll2d6_->setGeometry(x, kMargin, kQuickButtonWidth, kRowHeight);
    x += kQuickButtonWidth + kGap;
    const int okLeft = kClientWidthPx - kMargin - kOkWidth;
    txtRoll_->setGeometry(x, kMargin, okLeft - kGap - x, kRowHeight);
    cmdOk_->setGeometry(okLeft, kMargin, kOkWidth, kRowHeight);
    const int bottomTop = kClientHeightPx - kMargin - kBottomButtonHeight;
    const int logTop = kMargin + kRowHeight + kGap;
    txtResults_->setGeometry(kMargin, logTop, innerWidth, bottomTop - kGap - logTop);
    const int halfWidth = (innerWidth - kGap) / 2;
    cmdClear_->setGeometry(kMargin, bottomTop, halfWidth, kBottomButtonHeight);
    cmdClose_->setGeometry(kClientWidthPx - kMargin - halfWidth, bottomTop, halfWidth, kBottomButtonHeight);

    setTabOrder(txtRoll_, cmdOk_);
    setTabOrder(cmdOk_, cmdRoll1d6_);
    setTabOrder(cmdRoll1d6_, cmdRoll2d6_);
    setTabOrder(cmdRoll2d6_, txtResults_);
    setTabOrder(txtResults_, cmdClear_);
    setTabOrder(cmdClear_, cmdClose_);
    txtRoll_->setFocus();

    connect(cmdRoll1d6_, &QPushButton::clicked, this, [this] { RollDice(QStringLiteral("1d6")); });
    connect(cmdRoll2d6_, &QPushButton::clicked, this, [this] { RollDice(QStringLiteral("2d6")); });
    connect(txtRoll_, &QLineEdit::textChanged, this, [this] { txtRoll_Change(); });
    connect(cmdOk_, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);

    // Left edge at 0.9 of the room beside the window, top at a tenth of the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + static_cast<int>(0.9 * (area.width() - kOuterWidthPx)),
             area.top() + static_cast<int>(0.1 * area.height()));
    }
    NameControls(*this);
}

void frmDice::RollDice(const QString& strExpression) {
    const DiceRollResult result = RollDiceLine(strExpression.toStdString());
    QTextCursor caret = txtResults_->textCursor();
    caret.movePosition(QTextCursor::End);
    caret.insertText(QString::fromStdString(result.Line) + QLatin1Char('\n'));
    txtResults_->setTextCursor(caret);
    txtResults_->ensureCursorVisible();
    // A wrapped roll may end below what the caret's line brings into view.
    txtResults_->verticalScrollBar()->setValue(txtResults_->verticalScrollBar()->maximum());
    cmdClear_->setEnabled(true);
    // The expression stays for the same roll again, selected, so that the
    // next one typed replaces it.
    txtRoll_->selectAll();
    if (result.Rolled && OnRolled) OnRolled(result);
}

QString frmDice::Log() const { return txtResults_->toPlainText(); }

void frmDice::txtRoll_Change() { cmdOk_->setEnabled(!txtRoll_->text().trimmed().isEmpty()); }

void frmDice::cmdOk_Click() {
    RollDice(txtRoll_->text());
    txtRoll_->setFocus();
}

void frmDice::cmdClear_Click() {
    txtResults_->clear();
    cmdClear_->setEnabled(false);
}

void frmDice::keyPressEvent(QKeyEvent* event) {
    // Esc does not close the roller: closing empties the log, and a stray
    // key should not lose the rolls of a game. Close (Alt+C) closes it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
