#pragma once
// Measuring on the map: a drag with the middle button, or with the left
// button while Shift is held, from one hex to another shows the line between
// them and what it crosses until the button is released. It changes nothing
// on the battlefield.

#include "HexSides.h"

#include <QtCore/qnamespace.h>

struct MeasureDrag {
    bool Measuring = false;
    Qt::MouseButton Button = Qt::NoButton;  // the button that holds the measurement
    HexCoord From;
    HexCoord To;
};

// Whether a press of `button` with `modifiers` held starts a measurement.
inline bool StartsMeasurement(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    return button == Qt::MiddleButton || (button == Qt::LeftButton && (modifiers & Qt::ShiftModifier));
}
