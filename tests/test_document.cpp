// The scenario document: each step makes its change when pushed and takes it
// back exactly on undo; the modified flag follows the saved state; two
// documents side by side keep their battlefields and steps apart.
#include "ObjectSteps.h"
#include "ScenarioDocument.h"

#include <QtGui/QUndoStack>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

void AddObject(Battlefield& m, const std::string& name, int x, int y) {
    clsMapObject object;
    object.Name = name;
    object.X = x;
    object.Y = y;
    m.Objects.push_back(object);
    ObjectControl control;
    control.UniqueId = NextUniqueId();
    m.ObjectControls.push_back(control);
    m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
}

// The objects as "name@x,y" in stacking order.
std::string Objects(const Battlefield& m) {
    std::string text;
    for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
        const clsMapObject& o = m.Objects[static_cast<std::size_t>(k)];
        if (!text.empty()) text += ' ';
        text += o.Name + "@" + std::to_string(o.X) + "," + std::to_string(o.Y);
    }
    return text;
}

// A document of three objects A, B and C, saved.
std::unique_ptr<ScenarioDocument> ThreeObjects() {
    auto document = std::make_unique<ScenarioDocument>();
    Battlefield& m = document->Map();
    AddObject(m, "A", 1, 1);
    AddObject(m, "B", 2, 2);
    AddObject(m, "C", 3, 3);
    m.ScenarioModified = false;
    document->MarkSaved();
    return document;
}

TEST(ScenarioDocument, EveryStepMakesItsChangeWhenPushedAndTakesItBackOnUndo) {
    using MakeStep = std::function<QUndoCommand*(ScenarioDocument&)>;
    const struct Case {
        const char* Name;
        MakeStep Step;
        const char* After;
        std::int32_t Selected;
    } cases[] = {
        {"Add Object",
         [](ScenarioDocument& d) {
             ObjectInSlot added;
             added.Object.Name = "D";
             added.Object.X = 4;
             added.Object.Y = 5;
             added.Control.UniqueId = NextUniqueId();
             return new InsertObjectStep(d, QStringLiteral("Add Object"), InsertObjectStep::Kind::Insert, 4, added);
         },
         "A@1,1 B@2,2 C@3,3 D@4,5", 4},
        {"Delete Object",
         [](ScenarioDocument& d) {
             return new InsertObjectStep(d, QStringLiteral("Delete Object"), InsertObjectStep::Kind::Remove, 2, {});
         },
         "A@1,1 C@3,3", 2},
        {"Bring Object To Front",
         [](ScenarioDocument& d) { return new RestackObjectStep(d, QStringLiteral("Bring Object To Front"), 1, 3); },
         "B@2,2 C@3,3 A@1,1", 1},
        {"Move Object",
         [](ScenarioDocument& d) {
             ObjectInSlot before = ObjectAt(d.Map(), 2);
             ObjectInSlot after = before;
             after.Object.X = 7;
             after.Object.Y = 8;
             return new ChangeObjectStep(d, QStringLiteral("Move Object"), 2, before, after);
         },
         "A@1,1 B@7,8 C@3,3", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto document = ThreeObjects();
        const auto other = ThreeObjects();
        int redrawn = 0;
        QObject::connect(document.get(), &ScenarioDocument::ObjectsChanged, [&redrawn] { ++redrawn; });
        const std::int32_t ids[] = {document->Map().ObjectControls[1].UniqueId,
                                    document->Map().ObjectControls[2].UniqueId,
                                    document->Map().ObjectControls[3].UniqueId};

        document->PushStep(c.Step(*document));
        EXPECT_EQ(Objects(document->Map()), c.After);
        EXPECT_EQ(document->Map().SelectedObject, c.Selected);
        EXPECT_TRUE(document->Modified());
        EXPECT_EQ(document->UndoStack()->undoText(), QString::fromLatin1(c.Name));
        EXPECT_EQ(redrawn, 1);

        document->UndoStack()->undo();
        EXPECT_EQ(Objects(document->Map()), "A@1,1 B@2,2 C@3,3");
        EXPECT_FALSE(document->Modified());
        // Ids name slots: undoing puts every slot's id back.
        for (std::int32_t k = 1; k <= 3; ++k)
            EXPECT_EQ(document->Map().ObjectControls[static_cast<std::size_t>(k)].UniqueId, ids[k - 1]);

        document->UndoStack()->redo();
        EXPECT_EQ(Objects(document->Map()), c.After);
        EXPECT_TRUE(document->Modified());
        EXPECT_EQ(redrawn, 3);

        // The other document saw none of it.
        EXPECT_EQ(Objects(other->Map()), "A@1,1 B@2,2 C@3,3");
        EXPECT_EQ(other->UndoStack()->count(), 0);
        EXPECT_FALSE(other->Modified());
    }
}

TEST(ScenarioDocument, AChangeOfTheSelectedObjectIsMadeAgainByItsStep) {
    const auto document = ThreeObjects();
    Battlefield& m = document->Map();
    m.SelectedObject = 3;
    // What the command did is taken back, and the step makes it: the same end.
    document->ChangeSelectedObject(QStringLiteral("Rotate Object Right"), [&m] { m.Objects[3].Facing = 2; });
    EXPECT_EQ(m.Objects[3].Facing, 2);
    EXPECT_EQ(document->UndoStack()->count(), 1);
    EXPECT_TRUE(document->Modified());
    document->UndoStack()->undo();
    EXPECT_EQ(m.Objects[3].Facing, 0);

    // A command that changed nothing is no step, and the flag stays as it was.
    document->UndoStack()->clear();
    m.ScenarioModified = false;
    document->ChangeSelectedObject(QStringLiteral("Edit Object"), [&m] { m.ScenarioModified = true; });
    EXPECT_EQ(document->UndoStack()->count(), 0);
    EXPECT_FALSE(document->Modified());
}

TEST(ScenarioDocument, ADragIsOneStepWhenTheObjectLandsElsewhere) {
    const auto document = ThreeObjects();
    Battlefield& m = document->Map();
    m.SelectedObject = 1;
    document->BeginObjectDrag();
    EXPECT_TRUE(document->Drag().Dragging);
    EXPECT_EQ(document->Drag().DragStartX, 1);
    m.Objects[1].X = 5;  // as the pointer moves it
    m.Objects[1].Y = 6;
    document->EndObjectDrag();
    EXPECT_FALSE(document->Drag().Dragging);
    EXPECT_EQ(Objects(m), "A@5,6 B@2,2 C@3,3");
    ASSERT_EQ(document->UndoStack()->count(), 1);
    EXPECT_EQ(document->UndoStack()->undoText(), QStringLiteral("Move Object"));
    document->UndoStack()->undo();
    EXPECT_EQ(Objects(m), "A@1,1 B@2,2 C@3,3");

    // Dropped where it was picked up: no step, and the flag as it was.
    document->UndoStack()->clear();
    m.ScenarioModified = false;
    document->BeginObjectDrag();
    m.ScenarioModified = true;  // as following the pointer marks it
    document->EndObjectDrag();
    EXPECT_EQ(document->UndoStack()->count(), 0);
    EXPECT_FALSE(document->Modified());
}

TEST(ScenarioDocument, SavingMarksTheCleanStateAndChangesOutsideStepsStay) {
    const auto document = ThreeObjects();
    document->PushStep(new RestackObjectStep(*document, QStringLiteral("Send Object to Back"), 3, 1));
    EXPECT_TRUE(document->Modified());
    document->MarkSaved();
    EXPECT_FALSE(document->Modified());
    document->UndoStack()->undo();
    EXPECT_TRUE(document->Modified());
    document->UndoStack()->redo();
    EXPECT_FALSE(document->Modified());

    // A change made without a step keeps the battlefield modified, even back at the saved step.
    document->Map().ScenarioModified = true;
    document->KeepChangesOutsideSteps();
    document->UndoStack()->undo();
    document->UndoStack()->redo();
    EXPECT_TRUE(document->Modified());

    // Emptying the steps (a load) leaves the flag to the load.
    document->Map().ScenarioModified = false;
    document->ClearSteps();
    EXPECT_FALSE(document->Modified());
    EXPECT_EQ(document->UndoStack()->count(), 0);
}

}  // namespace
