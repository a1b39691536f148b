/*
 * Turns changes made to the battlefield into steps of the game's record, and takes those steps off
 * again on undo. The first time a RecordedChange is done, it runs the wrapped command while the
 * document watches the hexes; StepsSinceLast then compares the map with objects_, the copy of what
 * the record last left, and Append describes and adds the result. A RecordedStep appends one
 * ready-made step instead. Append and RemoveLast both end by copying the map into objects_, so the
 * map must already stand as the record will leave it when they are called.
 */
#include "GameSession.h"
#include "TextArgs.h"
#include <QtCore/QCoreApplication>

#include "ScenarioDocument.h"
#include "basMap.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// Only these fields count as a change: objects that differ in anything else compare equal and give
// no step.
auto Fields(const clsMapObject& o) { return std::tie(o.Name, o.X, o.Y, o.Facing, o.ImageSet, o.Color, o.Text); }

bool Same(const clsMapObject& a, const clsMapObject& b) { return Fields(a) == Fields(b); }

// Only the place differs, or only the facing.
bool OnlyMoved(const clsMapObject& a, const clsMapObject& b) {
    clsMapObject moved = a;
    moved.X = b.X;
    moved.Y = b.Y;
    return Same(moved, b) && (a.X != b.X || a.Y != b.Y);
}

bool OnlyTurned(const clsMapObject& a, const clsMapObject& b) {
    clsMapObject turned = a;
    turned.Facing = b.Facing;
    return Same(turned, b) && a.Facing != b.Facing;
}

// Slots first .. last of a equal slots first + shift .. last + shift of b.
bool SameRun(const std::vector<clsMapObject>& a, std::size_t first, std::size_t last, const std::vector<clsMapObject>& b,
             std::ptrdiff_t shift) {
    for (std::size_t k = first; k <= last; ++k) {
        if (!Same(a[k], b[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(k) + shift)])) return false;
    }
    return true;
}

}  // namespace

GameSession::GameSession(Battlefield& battlefield, GameRecord record, std::vector<std::string> descriptions)
    : Record(std::move(record)), Descriptions(std::move(descriptions)), map_(battlefield) {
    // Keeps one description for each step: a new game passes none, and a list that is too short is
    // filled up with empty texts.
    Descriptions.resize(Record.Steps.size());
    Shown = Record.Steps.size();
    TakeBattlefield();
}

void GameSession::TakeBattlefield() {
    // Slot 0 is unused, so ObjectCount objects take ObjectCount + 1 entries. An empty list still
    // gets its slot 0 below, because StepsSinceLast works with size() - 1.
    objects_.assign(map_.Objects.begin(), map_.Objects.begin() + std::min<std::ptrdiff_t>(map_.ObjectCount + 1,
                                                                                           static_cast<std::ptrdiff_t>(map_.Objects.size())));
    if (objects_.empty()) objects_.emplace_back();
}

std::vector<GameStep> GameSession::StepsSinceLast(const std::vector<TerrainHex>& terrain) const {
    std::vector<GameStep> steps;
    const std::vector<clsMapObject>& was = objects_;
    std::vector<clsMapObject> now(map_.Objects.begin(),
                                  map_.Objects.begin() + std::min<std::ptrdiff_t>(map_.ObjectCount + 1,
                                                                                  static_cast<std::ptrdiff_t>(map_.Objects.size())));
    if (now.empty()) now.emplace_back();
    const std::size_t n = was.size() - 1;
    const std::size_t m = now.size() - 1;
    auto firstDifference = [&](std::size_t upTo) {
        std::size_t k = 1;
        while (k <= upTo && Same(was[k], now[k])) ++k;
        return k;
    };
    bool found = false;
    if (m == n + 1) {
        // One object put in at slot k, the rest moved up.
        const std::size_t k = firstDifference(n);
        if (k > n || SameRun(was, k, n, now, 1)) {
            steps.push_back(AddStep(static_cast<std::int32_t>(k), now[k]));
            found = true;
        }
    } else if (m + 1 == n) {
        // The same test with the lists exchanged: from A B C to A C, k is 2 and new slot 2 equals
        // old slot 3, so slot 2 was deleted.
        const std::size_t k = firstDifference(m);
        if (k > m || SameRun(now, k, m, was, 1)) {
            steps.push_back(DeleteStep(static_cast<std::int32_t>(k)));
            found = true;
        }
    } else if (m == n) {
        std::vector<std::size_t> differing;
        for (std::size_t k = 1; k <= n; ++k) {
            if (!Same(was[k], now[k])) differing.push_back(k);
        }
        if (differing.empty()) {
            found = true;
        } else if (differing.size() == 1) {
            const std::size_t k = differing.front();
            const auto slot = static_cast<std::int32_t>(k);
            if (OnlyMoved(was[k], now[k]))
                steps.push_back(MoveStep(slot, was[k].X, was[k].Y, now[k].X, now[k].Y));
            else if (OnlyTurned(was[k], now[k]))
                steps.push_back(TurnStep(slot, was[k].Facing, now[k].Facing));
            else
                steps.push_back(EditStep(slot, now[k]));
            found = true;
        } else {
            // One object taken from one end of a run to the other.
            const std::size_t a = differing.front(), b = differing.back();
            // From A B C D to A D B C the differing slots run from 2 to 4: new slot 2 is old slot
            // 4, and old slots 2 to 3 stand one higher, which gives a restack from 4 to 2. The
            // next branch finds the opposite direction, such as A C D B, as 2 to 4.
            if (Same(now[a], was[b]) && SameRun(was, a, b - 1, now, 1)) {
                steps.push_back(RestackStep(static_cast<std::int32_t>(b), static_cast<std::int32_t>(a)));
                found = true;
            } else if (Same(now[b], was[a]) && SameRun(was, a + 1, b, now, -1)) {
                steps.push_back(RestackStep(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)));
                found = true;
            } else if (std::all_of(differing.begin(), differing.end(),
                                   [&](std::size_t k) { return OnlyMoved(was[k], now[k]); })) {
                // Units moved together: a move of each, as one unit's move is recorded.
                for (const std::size_t k : differing)
                    steps.push_back(MoveStep(static_cast<std::int32_t>(k), was[k].X, was[k].Y, now[k].X, now[k].Y));
                found = true;
            }
        }
    }
    if (!found) {
        // Anything else: every slot both have as it now stands, then the slots
        // added or taken away at the top.
        for (std::size_t k = 1; k <= std::min(n, m); ++k) {
            if (!Same(was[k], now[k])) steps.push_back(EditStep(static_cast<std::int32_t>(k), now[k]));
        }
        for (std::size_t k = n + 1; k <= m; ++k) steps.push_back(AddStep(static_cast<std::int32_t>(k), now[k]));
        // Deletes run from the top down, so that none of them changes the number of a slot still
        // to be deleted: from 5 objects to 3 they are 5, then 4.
        for (std::size_t k = n; k > m; --k) steps.push_back(DeleteStep(static_cast<std::int32_t>(k)));
    }
    if (!terrain.empty()) steps.push_back(TerrainStep(terrain));
    return steps;
}

void GameSession::Append(const std::vector<GameStep>& steps) {
    // The steps are described on the battlefield as each finds it: its size
    // for the hex labels, the objects as the record left them.
    Battlefield before;
    before.TotalWidth = map_.TotalWidth;
    before.TotalHeight = map_.TotalHeight;
    before.SubmapWidth = map_.SubmapWidth;
    before.SubmapHeight = map_.SubmapHeight;
    before.SubmapStride = map_.SubmapStride;
    before.DisplayAreasAcross = map_.DisplayAreasAcross;
    before.DisplayAreasDown = map_.DisplayAreasDown;
    before.Objects = objects_;
    before.ObjectCount = static_cast<std::int32_t>(objects_.size()) - 1;
    before.ObjectControls.resize(objects_.size());
    for (const GameStep& step : steps) {
        // Described before it is applied, because the text may need the object as it was; applying
        // it then readies the battlefield for the next step of the list.
        Descriptions.push_back(DescribeStep(before, step));
        std::string why;
        ApplyStep(before, step, why);
        Record.Append(step);
    }
    Shown = Record.Steps.size();
    TakeBattlefield();
    if (RecordChanged) RecordChanged();
}

void GameSession::RemoveLast(std::size_t count) {
    count = std::min(count, Record.Steps.size());
    Record.Steps.resize(Record.Steps.size() - count);
    Descriptions.resize(Record.Steps.size());
    Shown = Record.Steps.size();
    TakeBattlefield();
    if (RecordChanged) RecordChanged();
}

std::string GameSession::TurnText() const {
    const std::size_t steps = Record.Steps.size();
    return WithArgs(QCoreApplication::translate("GameSession", "Turn %1: %2"),
                    {std::to_string(Record.TurnAfter(steps)), Record.PlayerName(Record.PlayerAfter(steps))});
}

RecordedChange::RecordedChange(GameSession& session, ScenarioDocument& document, QUndoCommand* change)
    : QUndoCommand(change->text()), session_(session), document_(document), change_(change) {}

void RecordedChange::redo() {
    // The steps are worked out only the first time. A later redo appends the same list again, so
    // undo can always take off exactly steps_.size() steps, which may be none.
    if (made_) {
        change_->redo();
    } else {
        document_.WatchHexes();
        change_->redo();
        steps_ = session_.StepsSinceLast(document_.StopWatchingHexes());
        made_ = true;
    }
    session_.Append(steps_);
}

void RecordedChange::undo() {
    change_->undo();
    session_.RemoveLast(steps_.size());
}

RecordedStep::RecordedStep(const QString& text, GameSession& session, GameStep step)
    : QUndoCommand(text), session_(session), step_(std::move(step)) {}

void RecordedStep::redo() { session_.Append({step_}); }

void RecordedStep::undo() { session_.RemoveLast(1); }
