/*
 * Lets the user pick a picture, mark two points on it and name the hex at each, and turns this
 * into an UnderlaySetting. The picker holds the points, in picture pixels, and is their one
 * source: a click changes them and signals the dialog, which rewrites the text fields, while
 * typing in a field sets them in the picker, which then sends no signal, so the two never chase
 * each other. Accept checks everything and closes only with a complete setting; Remove closes as
 * accepted with an empty result, and Cancel as rejected.
 */
#include "frmUnderlay.h"

#include "AccessibleNames.h"
#include "HexMeasure.h"
#include "MapFormat.h"
#include "basMap.h"

#include <QtGui/QImageReader>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

constexpr qint64 kLargestPicturePixels = 100'000'000;

}  // namespace

// ---- The picture with its two points ----

UnderlayPicker::UnderlayPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picUnderlay"));
    setMinimumSize(240, 180);
    setCursor(Qt::CrossCursor);
}

void UnderlayPicker::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void UnderlayPicker::SetPoints(const std::array<std::optional<QPointF>, 2>& points) {
    points_ = points;
    // Only a lone first point makes the next click set the second; with none, both or just the
    // second set, it sets the first.
    next_ = points_[0] && !points_[1] ? 1 : 0;
    update();
}

// Scales the picture to fit and centres it: 1000 x 500 pixels in a 480 x 360 widget are drawn 480
// x 240, starting at (0, 60).
QRectF UnderlayPicker::Shown() const {
    if (image_.isNull()) return {};
    const QSizeF size = QSizeF(image_.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

// The reverse of the sum in mousePressEvent. In that example the picture pixel (250, 100) lands at
// (120, 108): 250 * 480 / 1000 across, and 60 + 100 * 240 / 500 down.
QPointF UnderlayPicker::WidgetPoint(QPointF p) const {
    const QRectF shown = Shown();
    if (shown.isEmpty()) return {};
    return shown.topLeft() + QPointF(p.x() * shown.width() / image_.width(), p.y() * shown.height() / image_.height());
}

void UnderlayPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (image_.isNull()) {
        painter.drawText(rect(), Qt::AlignCenter, tr("Choose a picture"));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(Shown(), image_);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 2; ++k) {
        if (!points_[static_cast<std::size_t>(k)]) continue;
        const QPointF at = WidgetPoint(*points_[static_cast<std::size_t>(k)]);
        // A wider black cross goes under the coloured one, so that the mark shows on light and
        // dark pictures.
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(at - QPointF(8, 0), at + QPointF(8, 0));
        painter.drawLine(at - QPointF(0, 8), at + QPointF(0, 8));
        painter.setPen(QPen(k == 0 ? QColor(255, 220, 0) : QColor(0, 220, 255), 1.5));
        painter.drawLine(at - QPointF(8, 0), at + QPointF(8, 0));
        painter.drawLine(at - QPointF(0, 8), at + QPointF(0, 8));
        painter.drawText(at + QPointF(6, -6), QString::number(k + 1));
    }
}

void UnderlayPicker::mousePressEvent(QMouseEvent* event) {
    const QRectF shown = Shown();
    // Without a picture the rectangle is empty and contains nothing, so the divisions below never
    // meet a zero size.
    if (event->button() != Qt::LeftButton || !shown.contains(event->position())) return;
    const QPointF offset = event->position() - shown.topLeft();
    points_[static_cast<std::size_t>(next_)] =
        QPointF(offset.x() * image_.width() / shown.width(), offset.y() * image_.height() / shown.height());
    next_ = 1 - next_;
    update();
    emit PointsChanged();
}

// ---- The dialog ----

frmUnderlay::frmUnderlay(const Battlefield& battlefield, std::optional<UnderlaySetting> current,
                         std::function<QString()> chooseFile, QWidget* parent)
    : QDialog(parent), map_(battlefield), chooseFile_(std::move(chooseFile)) {
    setObjectName(QStringLiteral("frmUnderlay"));
    setWindowTitle(tr("Underlay Image"));
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    lblFile_ = new QLabel(tr("No picture chosen."), this);
    lblFile_->setObjectName(QStringLiteral("lblFile"));
    auto* browse = new QPushButton(tr("&Picture..."), this);
    browse->setObjectName(QStringLiteral("cmdPicture"));
    fileRow->addWidget(lblFile_, 1);
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);
    auto* hint = new QLabel(tr("Click the centres of two hexes of the picture, far apart, and name each: "
                               "its label as the status line shows it (0305), or its column and row (3,5)."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    picker_ = new UnderlayPicker(this);
    layout->addWidget(picker_, 1);
    auto* form = new QFormLayout;
    for (int k = 0; k < 2; ++k) {
        auto* row = new QHBoxLayout;
        txtHex_[static_cast<std::size_t>(k)] = new QLineEdit(this);
        txtHex_[static_cast<std::size_t>(k)]->setObjectName(k == 0 ? QStringLiteral("txtFirstHex") : QStringLiteral("txtSecondHex"));
        QLineEdit* point = new QLineEdit(this);
        point->setObjectName(k == 0 ? QStringLiteral("txtFirstPoint") : QStringLiteral("txtSecondPoint"));
        point->setPlaceholderText(tr("click the picture, or type x, y"));
        point->setToolTip(tr("The hex's centre in the picture, in its pixels from the top left corner"));
        txtPoint_[static_cast<std::size_t>(k)] = point;
        // textEdited fires for the user's typing but not for setText, so ShowPoints can fill the
        // field without starting ReadPoints.
        connect(point, &QLineEdit::textEdited, this, [this] { ReadPoints(); });
        row->addWidget(txtHex_[static_cast<std::size_t>(k)]);
        row->addWidget(new QLabel(tr("at"), this));
        row->addWidget(point, 1);
        auto* label = new QLabel(k == 0 ? tr("&First hex:") : tr("&Second hex:"), this);
        label->setBuddy(txtHex_[static_cast<std::size_t>(k)]);
        form->addRow(label, row);
    }
    auto* opacityRow = new QHBoxLayout;
    sldOpacity_ = new QSlider(Qt::Horizontal, this);
    sldOpacity_->setObjectName(QStringLiteral("sldOpacity"));
    sldOpacity_->setRange(static_cast<int>(LeastUnderlayOpacity * 100), 100);
    sldOpacity_->setValue(50);
    lblOpacity_ = new QLabel(this);
    opacityRow->addWidget(sldOpacity_, 1);
    opacityRow->addWidget(lblOpacity_);
    auto* opacityLabel = new QLabel(tr("&Opacity:"), this);
    opacityLabel->setBuddy(sldOpacity_);
    form->addRow(opacityLabel, opacityRow);
    layout->addLayout(form);
    lblProblem_ = new QLabel(this);
    lblProblem_->setObjectName(QStringLiteral("lblProblem"));
    lblProblem_->setWordWrap(true);
    layout->addWidget(lblProblem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A button of the destructive role raises neither accepted nor rejected, hence its own
    // connection below.
    QPushButton* remove = buttons->addButton(tr("&Remove"), QDialogButtonBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("cmdRemove"));
    remove->setEnabled(current.has_value());
    layout->addWidget(buttons);

    auto showOpacity = [this] { lblOpacity_->setText(QStringLiteral("%1 %").arg(sldOpacity_->value())); };
    connect(sldOpacity_, &QSlider::valueChanged, this, showOpacity);
    showOpacity();
    connect(browse, &QPushButton::clicked, this, [this] {
        // An empty std::function would throw when called. A cancelled choice returns an empty name
        // and leaves the present picture alone.
        const QString file = chooseFile_ ? chooseFile_() : QString();
        if (!file.isEmpty()) OpenPicture(file);
    });
    connect(picker_, &UnderlayPicker::PointsChanged, this, [this] { ShowPoints(); });
    // Goes to Accept rather than QDialog::accept, so that a refused choice keeps the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Accept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(remove, &QPushButton::clicked, this, [this] {
        // The caller tells removal from Cancel by the dialog code, since the result is empty after
        // both.
        result_.reset();
        done(QDialog::Accepted);
    });

    if (current) {
        // Must come before SetPoints, because opening a picture clears the points. If the file
        // cannot be read, file_ stays empty and OK asks for a picture, but the old points and
        // hexes are still filled in.
        OpenPicture(current->Image);
        picker_->SetPoints({current->ImagePoints[0], current->ImagePoints[1]});
        for (int k = 0; k < 2; ++k) {
            const HexCoord hex = current->Hexes[static_cast<std::size_t>(k)];
            txtHex_[static_cast<std::size_t>(k)]->setText(QStringLiteral("%1,%2").arg(hex.X).arg(hex.Y));
        }
        // Rounded, not cut: 0.29 * 100 comes out just under 29 in floating point and would become
        // 28.
        sldOpacity_->setValue(static_cast<int>(std::lround(current->Opacity * 100)));
    }
    ShowPoints();
    NameControls(*this);
}

QImage frmUnderlay::ReadPicture(const QString& file, QString& reason) {
    QImageReader reader(file);
    // Turns the picture upright as its metadata asks, so the points count pixels as the user sees
    // them.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Asks for the size before decoding, so an oversized picture is never unpacked. The product
    // needs 64 bits: 50000 x 50000 is 2.5 billion, more than a 32-bit int holds.
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > kLargestPicturePixels) {
        reason = tr("The picture is too large (more than 100 million pixels).");
        return {};
    }
    const QImage image = reader.read();
    if (image.isNull()) reason = tr("The picture cannot be read: %1.").arg(reader.errorString());
    return image;
}

// On failure the previous picture and its points stay. On success the points go, since they were
// pixels of the old picture, but the hex names remain.
bool frmUnderlay::OpenPicture(const QString& file) {
    QString reason;
    const QImage image = ReadPicture(file, reason);
    if (image.isNull()) {
        lblProblem_->setText(reason);
        return false;
    }
    file_ = file;
    lblFile_->setText(file);
    picker_->SetImage(image);
    picker_->SetPoints({});
    lblProblem_->clear();
    ShowPoints();
    return true;
}

// Shows one decimal, 412.53 as 412.5; the picker keeps the exact value until someone types, when
// ReadPoints takes both points from the text.
void frmUnderlay::ShowPoints() {
    for (int k = 0; k < 2; ++k) {
        const std::optional<QPointF>& p = picker_->Points()[static_cast<std::size_t>(k)];
        txtPoint_[static_cast<std::size_t>(k)]->setText(
            p ? QStringLiteral("%1, %2").arg(p->x(), 0, 'f', 1).arg(p->y(), 0, 'f', 1) : QString());
    }
}

void frmUnderlay::ReadPoints() {
    std::array<std::optional<QPointF>, 2> points;
    for (int k = 0; k < 2; ++k) {
        const QStringList parts = txtPoint_[static_cast<std::size_t>(k)]->text().split(QLatin1Char(','));
        // A half-typed "412.5" has one part, so its point is unset and its cross vanishes until
        // "412.5, 230" is complete.
        if (parts.size() != 2) continue;
        bool okX = false, okY = false;
        const double x = parts[0].trimmed().toDouble(&okX), y = parts[1].trimmed().toDouble(&okY);
        if (okX && okY && std::isfinite(x) && std::isfinite(y)) points[static_cast<std::size_t>(k)] = QPointF(x, y);
    }
    picker_->SetPoints(points);
}

bool frmUnderlay::Accept() {
    auto refuse = [this](const QString& why) {
        lblProblem_->setText(why);
        return false;
    };
    if (file_.isEmpty()) return refuse(tr("Choose a picture first."));
    const auto& points = picker_->Points();
    if (!points[0] || !points[1]) return refuse(tr("Click the centres of two hexes of the picture."));
    // Built apart from result_, so a refusal further down leaves the result untouched.
    UnderlaySetting setting;
    setting.Image = file_;
    setting.Opacity = sldOpacity_->value() / 100.0;
    setting.ImagePoints = {*points[0], *points[1]};
    for (int k = 0; k < 2; ++k) {
        const QString text = txtHex_[static_cast<std::size_t>(k)]->text().trimmed();
        // map_ refers to the caller's battlefield, which must therefore outlive the dialog.
        const std::optional<HexCoord> hex = HexFromText(map_, text.toStdString());
        if (!hex) return refuse(tr("'%1' names no hex of the battlefield.").arg(text));
        setting.Hexes[static_cast<std::size_t>(k)] = *hex;
    }
    // Compares the hexes found, not the texts, so one hex written in two ways is refused as well.
    if (setting.Hexes[0] == setting.Hexes[1]) return refuse(tr("Name two different hexes."));
    if (!UsableUnderlay(setting)) return refuse(tr("Click two points of the picture that lie apart."));
    result_ = setting;
    done(QDialog::Accepted);
    return true;
}
