#pragma once
// The progress bar of the status line (picProgressBarFrame): a sunken frame,
// a fill in the highlight colour anchored at the left, the percentage centred.

#include <QtWidgets/QWidget>

class ProgressBarWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBarWidget(QWidget* parent = nullptr);
    void SetDisplay(int fillWidth, const QString& percent);
    int InnerWidth() const { return width() - 4; }
    int FillWidth() const { return fill_; }
    QString Percent() const { return percent_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int fill_ = 0;
    QString percent_ = QStringLiteral("%");
};
