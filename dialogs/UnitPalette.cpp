/*
 * Maps between entries of the object catalogue, rows of the palette's list and the data of a drag.
 * A catalogue index k is the common currency: the constructor stores it in each item's user role,
 * PictureAt reads it back, UnitMimeData turns it into the image set's tag and DraggedUnitPicture
 * turns a tag into an index again. The rows are sorted by name, so a row number must not be used
 * as k. BoardChanged draws the icons from the rows already in the list and so has to run after
 * they are added.
 */
#include "UnitPalette.h"

#include "ObjectCatalogue.h"
#include "ObjectImage.h"

#include <QtCore/QMimeData>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <vector>

namespace {

// Pictures of the palette, in logical pixels.
constexpr int kPictureSize = 48;
// The longest tag the catalogue could hold; longer data is no unit.
constexpr qsizetype kLongestTag = 64;

// The lowest byte is red, so 0x0000FF gives pure red and 0xFF0000 pure blue, the reverse of Qt's
// own QRgb order.
QColor BoardColour(std::uint32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

}  // namespace

std::optional<std::size_t> DraggedUnitPicture(const QMimeData& data) {
    const QString type = QString::fromLatin1(UnitMimeType);
    if (!data.hasFormat(type)) return std::nullopt;
    const QByteArray tag = data.data(type);
    // The length is checked before the bytes are copied and compared, so an oversized drag costs
    // no search.
    if (tag.isEmpty() || tag.size() > kLongestTag) return std::nullopt;
    const std::string text = tag.toStdString();
    const auto& pictures = ObjectPictures();
    // Starting at 1 keeps picture 0 from being returned even when its tag is dragged.
    for (std::size_t k = 1; k < pictures.size(); ++k)
        if (pictures[k].Tag == text) return k;
    return std::nullopt;
}

QMimeData* UnitMimeData(std::size_t k) {
    auto* data = new QMimeData;
    const auto& pictures = ObjectPictures();
    // An index past the catalogue leaves the data without the unit format, which
    // DraggedUnitPicture answers with nothing. The caller owns the returned object.
    if (k < pictures.size()) data->setData(QString::fromLatin1(UnitMimeType), QByteArray::fromStdString(pictures[k].Tag));
    return data;
}

clsMapObject NewObjectOfPicture(std::size_t k, std::int32_t X, std::int32_t Y) {
    clsMapObject object;
    const auto& pictures = ObjectPictures();
    // An index out of range falls back to picture 0, so the catalogue must hold at least one
    // entry.
    if (k >= pictures.size()) k = 0;
    const ObjectPicture& picture = pictures[k];
    // The dialog's name for an image set: its display text up to a bracket.
    const std::string& text = picture.ToolTip;
    // Without a bracket, find gives npos and the whole text is kept; "Tank (heavy)" becomes "Tank"
    // once the trailing space is gone.
    std::string name = text.substr(0, text.find('('));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    object.Name = name;
    object.X = X;
    object.Y = Y;
    object.Facing = picture.TakesFacing ? 4 : 0;
    object.ImageSet = picture.Tag;
    object.Color = 16777215u;
    return object;
}

UnitPalette::UnitPalette(const Battlefield& battlefield, QWidget* parent) : QListWidget(parent), map_(battlefield) {
    setObjectName(QStringLiteral("lstUnitPalette"));
    setAccessibleName(tr("Unit palette"));
    setViewMode(QListView::ListMode);
    setIconSize(QSize(kPictureSize, kPictureSize));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    // As the Add Object dialog lists them, by name; "(Unknown)" places nothing
    // a player could name, so it is not offered.
    const auto& pictures = ObjectPictures();
    std::vector<std::size_t> order;
    for (std::size_t k = 1; k < pictures.size(); ++k) order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&pictures](std::size_t a, std::size_t b) {
        return QString::fromStdString(pictures[a].ToolTip)
                   .compare(QString::fromStdString(pictures[b].ToolTip), Qt::CaseInsensitive) < 0;
    });
    for (std::size_t k : order) {
        // Passing the list as parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(QString::fromStdString(pictures[k].ToolTip), this);
        item->setData(Qt::UserRole, static_cast<qulonglong>(k));
        item->setToolTip(tr("Drag onto a hex to place a unit"));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
    BoardChanged();
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        emit PlaceChosen(static_cast<std::size_t>(item->data(Qt::UserRole).toULongLong()));
    });
}

std::size_t UnitPalette::PictureAt(int row) const {
    const QListWidgetItem* entry = item(row);
    // Zero doubles as "no such row", since the constructor lists pictures from 1 up.
    return entry ? static_cast<std::size_t>(entry->data(Qt::UserRole).toULongLong()) : 0;
}

QSize UnitPalette::sizeHint() const {
    int widest = 0;
    for (int row = 0; row < count(); ++row) widest = std::max(widest, fontMetrics().horizontalAdvance(item(row)->text()));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {iconSize().width() + widest + scrollBar + 4 * frameWidth() + 24, QListWidget::sizeHint().height()};
}

void UnitPalette::BoardChanged() {
    const qreal ratio = devicePixelRatioF();
    // The image is made in device pixels: at a ratio of 1.5 it is 72 pixels wide and still shows
    // as 48.
    const int size = static_cast<int>(kPictureSize * ratio);
    for (int row = 0; row < count(); ++row) {
        const std::size_t k = PictureAt(row);
        const clsMapObject unit = NewObjectOfPicture(k, 0, 0);
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(BoardColour(map_.BackgroundColor));
        {
            // The inner block ends the painter before the image is converted to a pixmap.
            QPainter painter(&picture);
            painter.drawImage(0, 0, DrawMapObject(ObjectPictureSource(static_cast<int>(k)), unit.Facing, unit.Color, size, size));
        }
        // Set after drawing, because a painter on an image that already has a ratio would scale
        // its coordinates by it.
        picture.setDevicePixelRatio(ratio);
        item(row)->setIcon(QIcon(QPixmap::fromImage(picture)));
    }
}

QStringList UnitPalette::mimeTypes() const { return {QString::fromLatin1(UnitMimeType)}; }

QMimeData* UnitPalette::mimeData(const QList<QListWidgetItem*>& items) const {
    if (items.isEmpty()) return nullptr;
    return UnitMimeData(static_cast<std::size_t>(items.front()->data(Qt::UserRole).toULongLong()));
}
