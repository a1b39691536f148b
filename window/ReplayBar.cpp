/*
 * Shows the steps of a game's record as buttons, a slider, a list and a box of bookmarks, and asks
 * for another step when the user picks one. A step number counts the steps already played: 0 is
 * the start, steps_ the game as it stands. ShowRecord fills the controls and ends in ShowStep,
 * which sets them all to one step. A pick runs the other way: it goes through Choose, which emits
 * StepChosen and leaves shown_ alone until ShowStep is called. While code sets the controls,
 * updating_ keeps the slider and the list from taking that for a pick.
 */
#include "ReplayBar.h"

#include "GameRecord.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// The button is made without a parent; the bar becomes its owner once the row it is put in joins
// the bar's layout.
QToolButton* StepButton(const QString& text, const QString& tip) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(false);
    return button;
}

}  // namespace

ReplayBar::ReplayBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReplayBar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* steps = new QHBoxLayout;
    cmdFirst_ = StepButton(QStringLiteral("|<"), tr("First: the start of the game"));
    cmdBack_ = StepButton(QStringLiteral("<"), tr("Back one step"));
    cmdForward_ = StepButton(QStringLiteral(">"), tr("Forward one step"));
    cmdLast_ = StepButton(QStringLiteral(">|"), tr("Last: the game as it stands"));
    sldStep_ = new QSlider(Qt::Horizontal);
    // A click beside the handle or a Page key moves one step too, not Qt's default of ten.
    sldStep_->setPageStep(1);
    lblStep_ = new QLabel;
    for (QWidget* widget : {static_cast<QWidget*>(cmdFirst_), static_cast<QWidget*>(cmdBack_),
                            static_cast<QWidget*>(cmdForward_), static_cast<QWidget*>(cmdLast_)})
        steps->addWidget(widget);
    steps->addWidget(sldStep_, 1);
    steps->addWidget(lblStep_);
    layout->addLayout(steps);

    lstSteps_ = new QTreeWidget;
    lstSteps_->setColumnCount(4);
    lstSteps_->setHeaderLabels({tr("Step"), tr("Turn"), tr("Player"), tr("What")});
    lstSteps_->setRootIsDecorated(false);
    lstSteps_->setUniformRowHeights(true);
    lstSteps_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSteps_->header()->setStretchLastSection(true);
    layout->addWidget(lstSteps_, 1);

    auto* bottom = new QHBoxLayout;
    auto* bookmarksLabel = new QLabel(tr("&Bookmarks:"));
    cboBookmarks_ = new QComboBox;
    bookmarksLabel->setBuddy(cboBookmarks_);
    cmdAddBookmark_ = new QPushButton(tr("Add Book&mark..."));
    cmdContinue_ = new QPushButton(tr("&Continue from Here"));
    bottom->addWidget(bookmarksLabel);
    bottom->addWidget(cboBookmarks_, 1);
    bottom->addWidget(cmdAddBookmark_);
    bottom->addWidget(cmdContinue_);
    layout->addLayout(bottom);

    connect(cmdFirst_, &QToolButton::clicked, this, [this] { Choose(0); });
    // The count is unsigned: at 0, shown_ - 1 would wrap to a huge number, which Choose would cut
    // to steps_ and so jump to the end.
    connect(cmdBack_, &QToolButton::clicked, this, [this] { Choose(shown_ > 0 ? shown_ - 1 : 0); });
    connect(cmdForward_, &QToolButton::clicked, this, [this] { Choose(std::min(shown_ + 1, steps_)); });
    connect(cmdLast_, &QToolButton::clicked, this, [this] { Choose(steps_); });
    connect(sldStep_, &QSlider::valueChanged, this, [this](int value) {
        if (!updating_) Choose(static_cast<std::size_t>(std::max(value, 0)));
    });
    // The item is null when the list loses its current row, as on clear(). A row's index is its
    // step number, since row 0 is the start.
    connect(lstSteps_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!updating_ && item) Choose(static_cast<std::size_t>(lstSteps_->indexOfTopLevelItem(item)));
    });
    // activated comes only from the user's choice, not from filling the box, so no check of
    // updating_ is needed here. It also comes when the same bookmark is chosen again, which leads
    // back to its step.
    connect(cboBookmarks_, &QComboBox::activated, this, [this](int index) {
        const QVariant step = cboBookmarks_->itemData(index);
        if (step.isValid()) Choose(static_cast<std::size_t>(step.toULongLong()));
    });
    connect(cmdAddBookmark_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name =
            QInputDialog::getText(this, tr("Add Bookmark"), tr("Name of the battlefield after step %1:").arg(shown_),
                                  QLineEdit::Normal, QString(), &ok)
                .simplified();
        // A name of blanks alone is empty after simplified() and adds nothing, as does Cancel. The
        // signal carries no step, only the name.
        if (ok && !name.isEmpty()) emit BookmarkAdded(name);
    });
    connect(cmdContinue_, &QPushButton::clicked, this, [this] { emit ContinueFromHere(); });
}

// Needed whenever the record's steps or bookmarks change; for a move within the same record
// ShowStep is enough.
void ReplayBar::ShowRecord(const GameRecord& record, const std::vector<std::string>& descriptions, std::size_t shown,
                           bool readOnly) {
    updating_ = true;
    steps_ = record.Steps.size();
    lstSteps_->clear();
    QList<QTreeWidgetItem*> items;
    items << new QTreeWidgetItem(QStringList{QStringLiteral("0"), QString(), QString(), tr("start")});
    for (std::size_t k = 0; k < record.Steps.size(); ++k) {
        const GameStep& step = record.Steps[k];
        // Steps[k] stands in row k + 1: a record of 3 steps gives rows 0 to 3. A step without a
        // description keeps its row with the last column blank, so the numbering holds.
        items << new QTreeWidgetItem(
            QStringList{QString::number(k + 1), QString::number(step.Turn),
                        QString::fromStdString(record.PlayerName(step.Player)),
                        k < descriptions.size() ? QString::fromStdString(descriptions[k]) : QString()});
    }
    lstSteps_->addTopLevelItems(items);
    for (int column = 0; column < 3; ++column) lstSteps_->resizeColumnToContents(column);
    cboBookmarks_->clear();
    for (const GameBookmark& bookmark : record.Bookmarks) {
        // A bookmark past the record's end has no row to go to: with 5 steps, one at step 5 is
        // listed and one at step 6 is left out.
        if (bookmark.Step > steps_) continue;
        cboBookmarks_->addItem(tr("%1 (step %2)").arg(QString::fromStdString(bookmark.Name)).arg(bookmark.Step),
                               QVariant::fromValue<qulonglong>(bookmark.Step));
    }
    // A shorter range can pull the slider's value down and send valueChanged, so this must come
    // before updating_ is cleared.
    sldStep_->setRange(0, static_cast<int>(steps_));
    updating_ = false;
    ShowStep(shown, readOnly);
}

// Clears updating_ at its end whatever it was before, so a caller that still has controls to fill
// must do that first.
void ReplayBar::ShowStep(std::size_t shown, bool readOnly) {
    updating_ = true;
    readOnly_ = readOnly;
    // A step beyond the record is shown as its last, so the row looked up below exists once
    // ShowRecord has filled the list.
    shown_ = std::min(shown, steps_);
    sldStep_->setValue(static_cast<int>(shown_));
    if (QTreeWidgetItem* item = lstSteps_->topLevelItem(static_cast<int>(shown_))) {
        lstSteps_->setCurrentItem(item);
        lstSteps_->scrollToItem(item);
    }
    lblStep_->setText(tr("Step %1 of %2").arg(shown_).arg(steps_));
    cmdFirst_->setEnabled(shown_ > 0);
    cmdBack_->setEnabled(shown_ > 0);
    cmdForward_->setEnabled(shown_ < steps_);
    cmdLast_->setEnabled(shown_ < steps_);
    // At the last step this is open only when readOnly is set; at an earlier step it is open
    // either way.
    cmdContinue_->setEnabled(shown_ < steps_ || readOnly);
    updating_ = false;
}

// With step 5 shown, a click on row 3 emits StepChosen(3) while shown_ stays 5. A pick of the step
// already shown emits nothing.
void ReplayBar::Choose(std::size_t steps) {
    steps = std::min(steps, steps_);
    if (steps == shown_) {
        ShowStep(shown_, readOnly_);  // the list's choice goes back to the step shown
        return;
    }
    emit StepChosen(steps);
}
