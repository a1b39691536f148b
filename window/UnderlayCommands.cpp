// Battlefield > Underlay Image...: a picture traced under the map, scaled,
// turned and moved so that two of its hexes lie on two of ours at every zoom
// level, drawn over the terrain at its opacity with the hex outlines over
// it. Kept in the user's settings by the sheet's file, never in the map file.
#include "SheetEditor.h"

#include "MapGeometry.h"
#include "MapView.h"
#include "Remembered.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmUnderlay.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPainter>

QString SheetEditor::SheetFile() const {
    const Battlefield& m = map_;
    // One area: its sheet's (or scenario's) file; several: the scenario's.
    const QString file = m.MapFiles.size() == 2 ? QString::fromStdString(m.MapFiles[1].FileName)
                                                : QString::fromStdString(m.ScenarioFileName).trimmed();
    // A new sheet is named but has no file until it is saved.
    return !file.isEmpty() && QFileInfo(file).isFile() ? QFileInfo(file).absoluteFilePath() : QString();
}

void SheetEditor::LoadUnderlay() {
    underlay_.reset();
    underlayImage_ = QImage();
    const std::optional<UnderlaySetting> kept = UnderlayFromValues(RememberedUnderlay(SheetFile()));
    if (!kept) return;
    QString reason;
    underlayImage_ = frmUnderlay::ReadPicture(kept->Image, reason);
    // A picture moved or deleted since is left out; its setting stays for when it is back.
    if (!underlayImage_.isNull()) underlay_ = kept;
    OverlayChanged();
}

bool SheetEditor::SetUnderlay(const std::optional<UnderlaySetting>& setting) {
    if (setting) {
        QString reason;
        QImage image = frmUnderlay::ReadPicture(setting->Image, reason);
        if (image.isNull()) {
            window_.ShowMessage(tr("Underlay Image").toStdString(), reason.toStdString(), MessageIcon::Exclamation,
                                MessageButtons::Ok);
            return false;
        }
        underlayImage_ = std::move(image);
    } else {
        underlayImage_ = QImage();
    }
    underlay_ = setting;
    RememberUnderlay(SheetFile(), setting ? UnderlayValues(*setting) : QStringList());
    OverlayChanged();
    return true;
}

void SheetEditor::SheetFileChanged() {
    if (underlay_) RememberUnderlay(SheetFile(), UnderlayValues(*underlay_));
}

void SheetEditor::ChooseUnderlay() {
    if (map_.TotalWidth < 1 || map_.TotalHeight < 1) return;
    frmUnderlay dialog(
        map_, underlay_,
        [this]() -> QString {
            FileDialogOptions options;
            options.Title = tr("Choose the Picture").toStdString();
            options.Filter = tr("Pictures (*.png;*.jpg;*.jpeg)|*.png;*.jpg;*.jpeg|All Files (*.*)|*.*").toStdString();
            options.InitialFolder = map_.LastDirectory;
            options.MustExist = true;
            const std::optional<std::string> chosen = window_.ChooseFile(options);
            return chosen ? QString::fromStdString(*chosen) : QString();
        },
        &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    SetUnderlay(dialog.Result());
}

void SheetEditor::PaintUnderlay(QPainter& painter, QPoint origin, const RenderSettings& settings) {
    if (!underlay_ || underlayImage_.isNull()) return;
    const ZoomGeometry g = GeometryForLevel(map_, settings.ZoomLevel);
    const double k = settings.PixelsPerTwip;
    QTransform device;
    device.translate(-origin.x(), -origin.y());
    device.scale(k, k);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setOpacity(underlay_->Opacity);
    painter.setTransform(UnderlayToMap(*underlay_, g) * device, true);
    painter.drawImage(QPointF(0, 0), underlayImage_);
    painter.restore();
    // The hexes stay in sight over the picture: their outlines, thin, for
    // the part of the map in view.
    if (!settings.Layers.HexBorders || !painter.device()) return;
    const double dpr = painter.device()->devicePixelRatioF();
    const TwipRect area{static_cast<std::int64_t>(origin.x() / k), static_cast<std::int64_t>(origin.y() / k),
                        static_cast<std::int64_t>(painter.device()->width() * dpr / k) + 1,
                        static_cast<std::int64_t>(painter.device()->height() * dpr / k) + 1};
    const HexRange range = HexesMeeting(g, map_.TotalWidth, map_.TotalHeight, area);
    if (range.Empty()) return;
    QPolygonF hexagon(6);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    for (std::int32_t r = range.FirstRow; r <= range.LastRow; ++r) {
        for (std::int32_t c = range.FirstColumn; c <= range.LastColumn; ++c) {
            const std::array<TwipPoint, 6> corners = HexCorners(g, c + 1, r + 1);
            for (int i = 0; i < 6; ++i)
                hexagon[i] = QPointF(corners[static_cast<std::size_t>(i)].Left * k - origin.x(),
                                     corners[static_cast<std::size_t>(i)].Top * k - origin.y());
            painter.drawPolygon(hexagon);
        }
    }
    painter.restore();
}
