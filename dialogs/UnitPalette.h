#pragma once
// The unit palette: every picture of the object catalogue with its image
// set's name, drawn on the board's colour. A picture dragged onto a hex of
// the map places a unit there; Enter or a double click on one places it on
// the hex Add Object would propose.

#include "basMap.h"

#include <QtWidgets/QListWidget>

#include <cstddef>
#include <optional>

class QMimeData;

// The MIME type of a unit dragged from the palette: the image set's tag as
// UTF-8 text, so that a unit can be dragged from one running program to another.
inline constexpr char UnitMimeType[] = "application/x-skirmark-unit";

// The catalogue picture a drag carries (its index, never the "(Unknown)"
// picture 0); none when it carries no unit or a tag the catalogue does not
// know. The data comes from outside and is read with care.
std::optional<std::size_t> DraggedUnitPicture(const QMimeData& data);
// The drag's data for catalogue picture k.
QMimeData* UnitMimeData(std::size_t k);

// A new object of catalogue picture k at hex (X, Y), as the Add Object
// dialog makes it when that image set is chosen and Ok pressed at once: the
// image set's name, facing "Down" for a picture that turns (else none),
// white, without notes.
clsMapObject NewObjectOfPicture(std::size_t k, std::int32_t X, std::int32_t Y);

class UnitPalette : public QListWidget {
    Q_OBJECT

public:
    explicit UnitPalette(const Battlefield& battlefield, QWidget* parent = nullptr);

    // The board changed (a load): the pictures are drawn again on its colour.
    void BoardChanged();
    // The catalogue picture of entry `row` of the list.
    std::size_t PictureAt(int row) const;
    // As wide as its longest entry with its picture, so that the dock takes
    // no more of the map's room than it needs.
    QSize sizeHint() const override;

signals:
    // Enter or a double click on an entry: place a unit of picture k.
    void PlaceChosen(std::size_t k);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;

private:
    const Battlefield& map_;
};
