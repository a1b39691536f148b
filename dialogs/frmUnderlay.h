#pragma once
// Battlefield > Underlay Image...: a picture to trace under the map (PNG or
// JPEG), its opacity, and its calibration: click the centres of two hexes of
// the picture and name each (its label as the status line shows it, or X,Y).
#include "Underlay.h"

#include <QtGui/QImage>
#include <QtWidgets/QDialog>

#include <functional>
#include <optional>

struct Battlefield;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The picture, fitted into the dialog; a click marks the next of the two
// points (the first, then the second, then the first again).
class UnderlayPicker : public QWidget {
    Q_OBJECT

public:
    explicit UnderlayPicker(QWidget* parent = nullptr);
    void SetImage(const QImage& image);
    // The two points, in the picture's pixels, as far as clicked.
    const std::array<std::optional<QPointF>, 2>& Points() const { return points_; }
    void SetPoints(const std::array<std::optional<QPointF>, 2>& points);
    // Where a picture pixel is drawn in the widget (for tests).
    QPointF WidgetPoint(QPointF picturePoint) const;
    QSize sizeHint() const override { return {480, 360}; }

signals:
    void PointsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF Shown() const;  // where the picture is drawn

    QImage image_;
    std::array<std::optional<QPointF>, 2> points_;
    int next_ = 0;
};

class frmUnderlay : public QDialog {
    Q_OBJECT

public:
    // chooseFile asks for a picture file (empty when cancelled); current is
    // the sheet's underlay, when it has one.
    frmUnderlay(const Battlefield& battlefield, std::optional<UnderlaySetting> current,
                std::function<QString()> chooseFile, QWidget* parent = nullptr);

    // After Ok: the setting; after Remove: nothing.
    std::optional<UnderlaySetting> Result() const { return result_; }
    // Reads a picture of at most 100 megapixels; a null image (and a reason) otherwise.
    static QImage ReadPicture(const QString& file, QString& reason);

    // The parts, for tests.
    UnderlayPicker* Picker() const { return picker_; }
    QLineEdit* FirstHex() const { return txtHex_[0]; }
    QLineEdit* SecondHex() const { return txtHex_[1]; }
    // The points as text ("412.5, 230"): filled by the clicks, or typed.
    QLineEdit* FirstPoint() const { return txtPoint_[0]; }
    QLineEdit* SecondPoint() const { return txtPoint_[1]; }
    QSlider* Opacity() const { return sldOpacity_; }
    bool OpenPicture(const QString& file);
    // Checks the choices and closes with them; false (and a message) when one is wanting.
    bool Accept();

private:
    void ShowPoints();
    void ReadPoints();

    const Battlefield& map_;
    std::function<QString()> chooseFile_;
    QString file_;
    QLabel* lblFile_ = nullptr;
    UnderlayPicker* picker_ = nullptr;
    std::array<QLineEdit*, 2> txtHex_{};
    std::array<QLineEdit*, 2> txtPoint_{};
    QSlider* sldOpacity_ = nullptr;
    QLabel* lblOpacity_ = nullptr;
    QLabel* lblProblem_ = nullptr;
    std::optional<UnderlaySetting> result_;
};
