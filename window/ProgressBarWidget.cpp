/*
 * SetDisplay stores the fill and text and asks for a repaint; paintEvent then draws from those two
 * values alone, in layers: background, frame, fill, text.
 */
#include "ProgressBarWidget.h"

#include "PlatformFonts.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

ProgressBarWidget::ProgressBarWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picProgressBarFrame"));
    QFont small(InstalledFontFamily(QStringLiteral("Small Fonts")));
    small.setPointSizeF(6.6);
    setFont(small);
}

void ProgressBarWidget::SetDisplay(int fillWidth, const QString& percent) {
    fill_ = fillWidth;
    percent_ = percent;
    update();
}

void ProgressBarWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Two pixels off each side, the same 4 that InnerWidth subtracts, so fill widths measured
    // against it match.
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    p.fillRect(rect(), palette().color(QPalette::Base));
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 1;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
    // The fill is held within the bar: 150 in an inner width of 100 paints 100, and a negative
    // value paints nothing.
    const QRect filled(inner.left(), inner.top(), qBound(0, fill_, inner.width()), inner.height());
    p.fillRect(filled, palette().color(QPalette::Highlight));
    // The text is drawn over the fill: highlight text where filled, normal text elsewhere.
    p.setPen(palette().color(QPalette::Text));
    p.drawText(inner, Qt::AlignCenter, percent_);
    // The clip confines the second drawing to the filled part, so a digit cut by the fill's edge
    // shows both colours.
    p.setClipRect(filled);
    p.setPen(palette().color(QPalette::HighlightedText));
    p.drawText(inner, Qt::AlignCenter, percent_);
}
