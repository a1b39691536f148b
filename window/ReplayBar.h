#pragma once
// The replay bar of a game (Game > Replay): first, back, forward and last,
// a slider over the steps, the list of steps (turn, player, what) and the
// bookmarks. It shows a record and the step chosen; the window shows the
// battlefield after that step.
#include <QtWidgets/QWidget>

#include <cstddef>
#include <string>
#include <vector>

class GameRecord;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class QTreeWidget;

class ReplayBar : public QWidget {
    Q_OBJECT

public:
    explicit ReplayBar(QWidget* parent = nullptr);

    // Lists the record's steps with their descriptions, `shown` steps made.
    void ShowRecord(const GameRecord& record, const std::vector<std::string>& descriptions, std::size_t shown,
                    bool readOnly);
    // Moves the choice to `shown` steps made.
    void ShowStep(std::size_t shown, bool readOnly);

    std::size_t Steps() const { return steps_; }
    std::size_t Shown() const { return shown_; }
    QTreeWidget* List() const { return lstSteps_; }
    QSlider* Slider() const { return sldStep_; }
    QPushButton* ContinueButton() const { return cmdContinue_; }
    QComboBox* Bookmarks() const { return cboBookmarks_; }

signals:
    // The user chose to see the battlefield after this many steps.
    void StepChosen(std::size_t steps);
    void ContinueFromHere();
    // The user named the step shown.
    void BookmarkAdded(const QString& name);

private:
    void Choose(std::size_t steps);

    QToolButton* cmdFirst_ = nullptr;
    QToolButton* cmdBack_ = nullptr;
    QToolButton* cmdForward_ = nullptr;
    QToolButton* cmdLast_ = nullptr;
    QSlider* sldStep_ = nullptr;
    QLabel* lblStep_ = nullptr;
    QTreeWidget* lstSteps_ = nullptr;
    QComboBox* cboBookmarks_ = nullptr;
    QPushButton* cmdAddBookmark_ = nullptr;
    QPushButton* cmdContinue_ = nullptr;
    std::size_t steps_ = 0;
    std::size_t shown_ = 0;
    bool readOnly_ = false;
    bool updating_ = false;
};
