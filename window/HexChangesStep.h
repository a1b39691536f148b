#pragma once
// A change of hexes' terrain as a step of the document's undo stack (a
// paint stroke, an edit of many hexes): the records of every hex it changed,
// before and after; its redo() sets those after on the document's sheet and
// battlefield, its undo() those before.
#include "ScenarioDocument.h"
#include "SheetTools.h"

#include <QtGui/QUndoCommand>

#include <utility>
#include <vector>

class HexChangesStep : public QUndoCommand {
public:
    HexChangesStep(ScenarioDocument& document, const QString& text, std::vector<HexChange> changes)
        : QUndoCommand(text), document_(document), changes_(std::move(changes)) {}
    void undo() override { document_.ApplyHexChanges(changes_, true); }
    void redo() override { document_.ApplyHexChanges(changes_, false); }

private:
    ScenarioDocument& document_;
    std::vector<HexChange> changes_;
};
