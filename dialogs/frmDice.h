#pragma once
// The dice roller: a small tool window that rolls dice written AdB+C, or one
// or two six-sided dice from its quick buttons, and logs one line per roll
// (or the reason a typed roll is not valid). It is modeless and has no
// owner; its log lives as long as the window.
#include "RollDice.h"

#include <QtWidgets/QDialog>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmDice : public QDialog {
    Q_OBJECT

public:
    explicit frmDice(QWidget* parent = nullptr);

    // Rolls strExpression and appends its line to the log, the caret after it.
    void RollDice(const QString& strExpression);

    // Told of every roll made (not of a text that is no roll).
    std::function<void(const DiceRollResult&)> OnRolled;

    // The log as shown: every line followed by a line break.
    QString Log() const;

    // Outer size of the window in twips (frame and caption included).
    static constexpr int WindowWidthTwips = 3144;
    static constexpr int WindowHeightTwips = 3396;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void txtRoll_Change();
    void cmdOk_Click();
    void cmdClear_Click();

    QPushButton* cmdRoll1d6_ = nullptr;
    QPushButton* cmdRoll2d6_ = nullptr;
    QLineEdit* txtRoll_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPlainTextEdit* txtResults_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};
