// The map-sheet editor's tools over many hexes: fill, the selection and its
// Edit menu commands (copy, cut and paste through the system clipboard as map
// records, delete, select all, flip and mirror), picking a hex's terrain, the
// brush size, and what the editor draws over the map (the brush, the
// selection, a paste about to be placed).
#include "SheetEditor.h"
#include "TextArgs.h"

#include "HexChangesStep.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "PictureLoader.h"
#include "ScenarioDocument.h"
#include "TerrainPalette.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QUndoCommand>

#include <algorithm>
#include <map>

namespace {

// The Edit menu's editor commands, by menu item.
struct EditCommand {
    // The object name that MenuItem finds the item by. UpdateEditItems lists the same names again.
    const char* Item;
    void (SheetEditor::*Run)();
};
// Each command is a member without arguments, so one lambda in ConnectEditCommands can run them
// all. A command added here is connected at once, but it needs a row in UpdateEditItems as well to
// be enabled and disabled with the others.
constexpr EditCommand kEditCommands[] = {
    {"mnuEditCut", &SheetEditor::Cut},
    {"mnuEditCopy", &SheetEditor::Copy},
    {"mnuEditPaste", &SheetEditor::Paste},
    {"mnuEditDelete", &SheetEditor::DeleteSelection},
    {"mnuEditSelectAll", &SheetEditor::SelectAll},
    {"mnuEditFlipSelection", &SheetEditor::FlipSelection},
    {"mnuEditMirrorSelection", &SheetEditor::MirrorSelection},
};

// Draws the outline of a set of hexes: every side of a hex of the set whose
// neighbour across it is not in the set, white over a dark edge, the white
// dashed when asked.
template <typename InSet>
void OutlineHexes(QPainter& painter, QPoint origin, const RenderSettings& settings, const Battlefield& m,
                  const std::vector<HexCoord>& hexes, InSet&& inSet, const QColor& colour, bool dashed) {
    if (hexes.empty()) return;
    const ZoomGeometry g = GeometryForLevel(m, settings.ZoomLevel);
    const double k = settings.PixelsPerTwip;
    // Map twips to painter pixels: scaled first, then moved by the origin. With 0.1 pixels per
    // twip and an origin of 100, a corner at 1500 twips is drawn at 50.
    auto device = [&](TwipPoint p) { return QPointF(p.Left * k - origin.x(), p.Top * k - origin.y()); };
    QPainterPath edges;
    for (const HexCoord& hex : hexes) {
        const std::array<TwipPoint, 6> corners = HexCorners(g, hex.X, hex.Y);
        for (Side side : AllSides) {
            const std::optional<HexCoord> next = Neighbour(m.TotalWidth, m.TotalHeight, hex.X, hex.Y, side);
            // A side without a neighbour is drawn too, so the outline closes along the sheet's
            // edge.
            if (next && inSet(*next)) continue;
            // Side digits run from 1 to 6 and corners from 0 to 5. Side 1 joins corners 0 and 1,
            // and side 6 wraps round to join corners 5 and 0.
            const int digit = SideDigit(side);
            edges.moveTo(device(corners[static_cast<std::size_t>(digit - 1)]));
            edges.lineTo(device(corners[static_cast<std::size_t>(digit % 6)]));
        }
    }
    // The line grows with the hex on the screen, within limits: a g.d of 70 pixels gives 2.5,
    // while anything under 42 stays at 1.5 and anything over 98 at 3.5.
    const double width = std::clamp(g.d * k / 28.0, 1.5, 3.5);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // The dark pen goes first and is two pixels wider, so that one pixel of it shows on each side
    // of the coloured line drawn over it.
    painter.setPen(QPen(QColor(0, 0, 0, 170), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(edges);
    painter.setPen(QPen(colour, width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(edges);
}

}  // namespace

// Call this once for an editor: a second call would connect the lambdas again, and each menu
// command would then run twice.
void SheetEditor::ConnectEditCommands() {
    for (const EditCommand& command : kEditCommands) {
        QAction* item = window_.MenuItem(QString::fromLatin1(command.Item));
        if (!item) continue;
        const auto run = command.Run;
        connect(item, &QAction::triggered, this, [this, run] {
            // Tested at each trigger, because the window being busy plays no part in how
            // UpdateEditItems enables the items.
            if (!shown_ || window_.Busy()) return;
            // A stroke still being painted becomes its own undo step first, so the command works
            // on the finished stroke and its step comes after it.
            EndStroke();
            (this->*run)();
        });
    }
    // The underlay does not depend on the palette: its command works while the palette is hidden,
    // and PaintOverlay draws it then too.
    if (QAction* item = window_.MenuItem(QStringLiteral("mnuBattlefieldUnderlayImage"))) {
        connect(item, &QAction::triggered, this, [this] {
            if (!window_.Busy()) ChooseUnderlay();
        });
    }
    if (MapView* view = window_.View()) {
        view->SetOverlay(QStringLiteral("SheetEditor"), [this](QPainter& painter, QPoint origin, const RenderSettings& settings) {
            PaintOverlay(painter, origin, settings);
        });
    }
    UpdateEditItems();
}

// Nothing calls this by itself when its inputs change, so code that changes shown_, the selection
// or the waiting paste has to call it afterwards. Flip and Mirror are also enabled by a paste
// alone, since TurnSelection turns the paste before it looks at the selection.
void SheetEditor::UpdateEditItems() {
    const bool sheet = shown_ && SheetFits();
    const bool selected = sheet && !selection_.Empty();
    const struct {
        const char* Item;
        bool Enabled;
    } items[] = {
        {"mnuEditCut", selected},
        {"mnuEditCopy", selected},
        {"mnuEditPaste", sheet},
        {"mnuEditDelete", selected},
        {"mnuEditSelectAll", sheet},
        {"mnuEditFlipSelection", selected || (sheet && paste_)},
        {"mnuEditMirrorSelection", selected || (sheet && paste_)},
    };
    for (const auto& item : items) {
        if (QAction* action = window_.MenuItem(QString::fromLatin1(item.Item))) action->setEnabled(item.Enabled);
    }
}

// The selection is sized by the battlefield while the records come from the sheet, so the commands
// go ahead only when both have the same size. The tests for zero matter when there is no map: 0 by
// 0 on both sides would otherwise count as a fit.
bool SheetEditor::SheetFits() const {
    const MapSheet& sheet = CurrentSheet();
    return sheet.Width == map_.TotalWidth && sheet.Height == map_.TotalHeight && sheet.Width > 0 && sheet.Height > 0;
}

void SheetEditor::ResetSelection() {
    // A selection is made for one map size, so it is built anew from the battlefield's present
    // size rather than just cleared.
    selection_ = HexSelection(map_.TotalWidth, map_.TotalHeight);
    selecting_ = false;
    paste_.reset();
    UpdateEditItems();
    OverlayChanged();
}

void SheetEditor::OverlayChanged() {
    if (MapView* view = window_.View()) view->OverlayChanged();
}

void SheetEditor::PushEdit(const QString& name, std::vector<HexChange> changes) {
    // An edit that changes nothing, such as a fill that yields no changes, leaves no empty step on
    // the undo stack.
    if (changes.empty()) return;
    // The step's redo() makes the change.
    window_.PushStep(new HexChangesStep(window_.Document(), name, std::move(changes)));
}

// ---- Mouse ----

std::optional<HexCoord> SheetEditor::HexAt(const MapMouseEvent& event) const {
    const ZoomGeometry g = GeometryForLevel(map_, map_.ZoomLevel);
    const HexUnderPointer hex = HexAtMapPoint(g, event.X, event.Y, map_.TotalWidth, map_.TotalHeight);
    if (!hex.OverBattlefield) return std::nullopt;
    // Columns and rows count from 0 but hex coordinates from 1: column 4, row 0 is hex X 5, Y 1.
    return HexCoord{hex.Column + 1, hex.Row + 1};
}

// A waiting paste takes the click whatever tool is chosen. With the pick tool, the pointer or a
// painting tool and no paste, the answer is false and the click is left to the caller.
bool SheetEditor::TakesShiftClick(const MapMouseEvent& event) const {
    if (!shown_ || event.Button != Qt::LeftButton) return false;
    const ToolKind kind = palette_->Tool().Kind;
    return paste_ || kind == ToolKind::Fill || kind == ToolKind::Select;
}

bool SheetEditor::ToolMouseDown(const MapMouseEvent& event) {
    const std::optional<HexCoord> hex = HexAt(event);
    // A waiting paste comes before the tools and takes every press. One that neither places nor
    // drops it, such as a left click beside the map, is still taken and leaves the paste waiting.
    if (paste_) {
        if (event.Button == Qt::RightButton) {
            CancelPaste();
        } else if (event.Button == Qt::LeftButton && hex) {
            const MapSheet& sheet = CurrentSheet();
            // Copied, because the reset on the next line destroys the clip in paste_, and it is
            // needed afterwards both for the changes and for the new selection.
            const HexClip clip = *paste_;
            paste_.reset();
            PushEdit(tr("Paste"), PasteChanges(sheet, clip, *hex));
            // The pasted hexes become the selection, ready to move on.
            selection_.Clear();
            for (const HexCoord& place : PastedPlaces(clip, *hex, sheet.Width, sheet.Height)) selection_.Add(place);
            UpdateEditItems();
            OverlayChanged();
        }
        return true;
    }
    const SheetTool tool = palette_->Tool();
    // Alt turns a left press into a pick with whatever tool is chosen. Other buttons with the pick
    // tool fall through to the false at the end, so the caller may use them.
    const bool pick = tool.Kind == ToolKind::Pick || (event.Modifiers & Qt::AltModifier);
    if (event.Button == Qt::LeftButton && pick) {
        if (hex) PickAt(*hex);
        return true;
    }
    if (tool.Kind == ToolKind::Fill) {
        // Shift makes the fill reach everywhere instead of spreading from the hex. A press with
        // another button or beside the map changes nothing but is still taken.
        if (event.Button == Qt::LeftButton && hex)
            PushEdit(tr("Fill with %1").arg(palette_->FillTerrainName()),
                     FillChanges(CurrentSheet(), *hex, tool.Value, event.Modifiers & Qt::ShiftModifier));
        return true;
    }
    if (tool.Kind == ToolKind::Select) {
        if (event.Button == Qt::LeftButton) {
            const ZoomGeometry g = GeometryForLevel(map_, map_.ZoomLevel);
            const HexUnderPointer at = HexAtMapPoint(g, event.X, event.Y, map_.TotalWidth, map_.TotalHeight);
            selecting_ = true;
            // Unlike HexAt, this does not ask for OverBattlefield, so a drag may begin beside the
            // map. Both ends start on the same hex, so a click without a drag selects one hex.
            selectFrom_ = selectTo_ = HexCoord{at.ShownColumn + 1, at.ShownRow + 1};
            // The keys held at the press decide what the release does; letting go of Ctrl or Shift
            // during the drag changes nothing.
            selectModifiers_ = event.Modifiers;
            OverlayChanged();
        }
        return true;
    }
    return false;
}

void SheetEditor::ToolMouseMove(const MapMouseEvent& event) {
    const std::optional<HexCoord> hex = HexAt(event);
    if (selecting_) {
        const ZoomGeometry g = GeometryForLevel(map_, map_.ZoomLevel);
        const HexUnderPointer at = HexAtMapPoint(g, event.X, event.Y, map_.TotalWidth, map_.TotalHeight);
        selectTo_ = HexCoord{at.ShownColumn + 1, at.ShownRow + 1};
    }
    // Moves within one hex cost no redraw. During a drag each move redraws, because selectTo_ can
    // change while the pointer is off the map and pointerHex_ stays empty.
    if (hex != pointerHex_ || selecting_) {
        pointerHex_ = hex;
        OverlayChanged();
    }
}

bool SheetEditor::ToolMouseUp(const MapMouseEvent& event) {
    if (!selecting_) return false;
    // Releasing another button during the drag is taken but does not end it.
    if (event.Button != Qt::LeftButton) return true;
    // Takes the place of the release as the last corner. It must run before selecting_ is cleared,
    // since ToolMouseMove sets selectTo_ only during a drag.
    ToolMouseMove(event);
    selecting_ = false;
    // Ctrl takes the rectangle away, Shift adds it, and neither replaces the selection. With both
    // held, Ctrl wins.
    if (selectModifiers_ & Qt::ControlModifier) {
        selection_.RemoveRectangle(selectFrom_, selectTo_);
    } else {
        if (!(selectModifiers_ & Qt::ShiftModifier)) selection_.Clear();
        selection_.AddRectangle(selectFrom_, selectTo_);
    }
    UpdateEditItems();
    OverlayChanged();
    ShowStatus();
    return true;
}

void SheetEditor::PickAt(HexCoord hex) {
    const MapSheet& sheet = CurrentSheet();
    if (!sheet.Contains(hex.X, hex.Y)) return;
    palette_->ChooseTool(PickTool(sheet.At(hex.X, hex.Y)));
}

// ---- Edit menu ----

void SheetEditor::SelectAll() {
    if (!SheetFits()) return;
    selection_.SelectAll();
    UpdateEditItems();
    OverlayChanged();
}

void SheetEditor::Copy() {
    // With nothing selected the clipboard keeps what it had.
    if (!SheetFits() || selection_.Empty()) return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(ClipText(CopyHexes(CurrentSheet(), selection_))));
}

void SheetEditor::Cut() {
    if (!SheetFits() || selection_.Empty()) return;
    // Copying comes first because it reads the records from the sheet, and the step pushed next
    // deletes them there.
    Copy();
    PushEdit(tr("Cut"), DeleteChanges(CurrentSheet(), selection_));
}

void SheetEditor::DeleteSelection() {
    if (!SheetFits() || selection_.Empty()) return;
    PushEdit(tr("Delete Hexes"), DeleteChanges(CurrentSheet(), selection_));
}

void SheetEditor::Paste() { StartPaste(QGuiApplication::clipboard()->text()); }

bool SheetEditor::StartPaste(const QString& text) {
    if (!SheetFits()) return false;
    const ClipReading read = ReadClipText(text.toStdString());
    // ReadClipText has to report at least one problem whenever it returns no clip, since the
    // message quotes the first. A paste already waiting is kept in that case.
    if (!read.Clip) {
        window_.ShowMessage(tr("Paste").toStdString(),
                            WithArgs(tr("The clipboard holds no map hexes to paste. %1"), {read.Problems.front()}),
                            MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    paste_ = read.Clip;
    pasteNote_.clear();
    // Some records were skipped but hexes were still read, so the paste goes on. The note gives
    // the count and the first reason only: three problems read "3 records skipped: " and then the
    // first.
    if (read.ProblemCount > 0)
        pasteNote_ = (read.ProblemCount == 1 ? tr("1 record skipped: ")
                                             : tr("%1 records skipped: ").arg(static_cast<qulonglong>(read.ProblemCount))) +
                     QString::fromStdString(read.Problems.front());
    UpdateEditItems();
    ShowStatus();
    OverlayChanged();
    return true;
}

// Only the preview goes; the sheet and the selection were not touched while the paste waited.
void SheetEditor::CancelPaste() {
    paste_.reset();
    pasteNote_.clear();
    UpdateEditItems();
    ShowStatus();
    OverlayChanged();
}

void SheetEditor::TurnSelection(bool flip, bool mirror) {
    // A waiting paste is not on the sheet yet, so turning it replaces the clip and makes no undo
    // step.
    if (paste_) {
        paste_ = Turned(*paste_, flip, mirror);
        OverlayChanged();
        return;
    }
    if (!SheetFits() || selection_.Empty()) return;
    // The two callers set exactly one of flip and mirror, so flip alone settles the step's name.
    PushEdit(flip ? tr("Flip Selection") : tr("Mirror Selection"),
             TurnSelectionChanges(CurrentSheet(), selection_, flip, mirror));
    OverlayChanged();
}

void SheetEditor::FlipSelection() { TurnSelection(true, false); }
void SheetEditor::MirrorSelection() { TurnSelection(false, true); }

// ---- What the editor draws over the map ----

void SheetEditor::PaintOverlay(QPainter& painter, QPoint origin, const RenderSettings& settings) {
    // Drawn first so that the outlines lie over the picture, and before the test below so that it
    // shows with the palette hidden.
    PaintUnderlay(painter, origin, settings);
    if (!shown_ || !SheetFits()) return;
    const Battlefield& m = map_;
    // The selection, dashed white.
    if (!selection_.Empty()) {
        OutlineHexes(painter, origin, settings, m, selection_.Hexes(),
                     [this](HexCoord hex) { return selection_.Contains(hex); }, QColor(255, 255, 255), true);
    }
    // A rectangle being dragged: yellow, or red while it takes hexes away.
    if (selecting_) {
        // Built with the same AddRectangle that the release uses, so the outline shows just the
        // hexes that will be added or taken away.
        HexSelection dragged(m.TotalWidth, m.TotalHeight);
        dragged.AddRectangle(selectFrom_, selectTo_);
        OutlineHexes(painter, origin, settings, m, dragged.Hexes(), [&](HexCoord hex) { return dragged.Contains(hex); },
                     (selectModifiers_ & Qt::ControlModifier) ? QColor(255, 80, 80) : QColor(255, 220, 0), false);
    }
    // What follows is drawn at the pointer's hex, so nothing more appears while the pointer is off
    // the map.
    if (!pointerHex_) return;
    if (paste_) {
        // The copied hexes where a click would put them: their pictures, lighter, and an outline.
        const std::vector<HexCoord> places = PastedPlaces(*paste_, *pointerHex_, m.TotalWidth, m.TotalHeight);
        const ZoomGeometry g = GeometryForLevel(m, settings.ZoomLevel);
        const double k = settings.PixelsPerTwip;
        const bool snow = m.AreaType.size() > 1 && m.AreaType[1] == "snowfield";
        painter.setOpacity(0.8);
        std::size_t next = 0;
        for (const ClipHex& hex : paste_->Hexes) {
            // The clip's corner goes to the pointer's hex and the other hexes keep their places
            // relative to it.
            const HexCoord to = Translated(hex.At, paste_->Corner(), *pointerHex_);
            if (!CurrentSheet().Contains(to.X, to.Y)) continue;
            ++next;
            const TwipRect square = HexSquare(g, to.X, to.Y);
            const QRectF target(square.Left * k - origin.x(), square.Top * k - origin.y(), square.Width * k,
                                square.Height * k);
            // Features are drawn in the order of the record, later ones over earlier ones; those
            // without a picture are passed over.
            for (const std::string& feature : hex.Records.Features) {
                const std::optional<FeaturePicture> picture = PictureOfFeature(feature, to.X, to.Y, snow);
                if (!picture) continue;
                painter.drawImage(target, PreviewPicture(picture->Group, picture->Index));
            }
        }
        // Back to full strength, or the outline would be drawn lighter as well.
        painter.setOpacity(1.0);
        // One byte for each hex of the map, row by row, so that the outline's test for each side
        // is a lookup and not a search through the places. On a map 30 wide, hex X 4, Y 3 is at 2
        // * 30 + 3 = 63.
        std::vector<std::uint8_t> placed(static_cast<std::size_t>(m.TotalWidth) * static_cast<std::size_t>(m.TotalHeight), 0);
        for (const HexCoord& hex : places)
            placed[static_cast<std::size_t>(hex.Y - 1) * static_cast<std::size_t>(m.TotalWidth) + static_cast<std::size_t>(hex.X - 1)] = 1;
        OutlineHexes(painter, origin, settings, m, places,
                     [&](HexCoord hex) {
                         return placed[static_cast<std::size_t>(hex.Y - 1) * static_cast<std::size_t>(m.TotalWidth) +
                                       static_cast<std::size_t>(hex.X - 1)] != 0;
                     },
                     QColor(0, 220, 255), false);
        return;
    }
    // The brush under the pointer.
    const SheetTool tool = palette_->Tool();
    if (TerrainPalette::UsesBrush(tool.Kind)) {
        const std::vector<HexCoord> brush = BrushHexes(m.TotalWidth, m.TotalHeight, *pointerHex_, palette_->BrushSize());
        OutlineHexes(painter, origin, settings, m, brush,
                     [&](HexCoord hex) { return std::find(brush.begin(), brush.end(), hex) != brush.end(); },
                     QColor(255, 255, 255), false);
    }
}

// Pictures are loaded at first use and kept, as the overlay is repainted often while the pointer
// moves. The returned reference stays valid when more pictures are added, because a std::map does
// not move its entries. Whatever LoadPicture returned is kept, so no picture is loaded twice.
const QImage& SheetEditor::PreviewPicture(TerrainGroup group, int index) {
    const auto key = std::make_pair(static_cast<int>(group), index);
    auto found = previewPictures_.find(key);
    if (found == previewPictures_.end())
        found = previewPictures_.emplace(key, LoadPicture(TerrainAssetPath(group, index))).first;
    return found->second;
}
