#pragma once
// Names that assistive technology reads out for the controls of a dialog
// that neither their own text nor a label beside them names: the pictures,
// the boxes of text, the lists and the fields without a label of their own.
class QWidget;

// Names every such control among root's children (by its object name, a
// trailing row number filled in), and, failing that, by its tool tip.
// Call it again after adding rows of controls.
void NameControls(QWidget& root);
