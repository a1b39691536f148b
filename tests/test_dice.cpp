// The dice roller: the roll grammar and its lines with a controlled
// generator, number reading, the window's buttons and log, and the one
// window the Help menu opens.
#include "CommandLine.h"
#include "RollDice.h"
#include "basRandom.h"
#include "frmDice.h"
#include "frmMap.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <regex>
#include <vector>

namespace {

// A generator that hands out the die faces wanted for B-sided dice and
// counts how many values were drawn.
class ScriptedDice {
public:
    // Each face becomes the midpoint of its share of [0, 1), clear of rounding at the edges: face
    // 3 of 6 gives 2.5 / 6 = 0.4167, which scales back to 2.5 and so lands in the third sixth.
    ScriptedDice(std::vector<int> faces, int sides) {
        for (int face : faces) values_.push_back((face - 0.5) / sides);
        // The lambda holds this object's address, so the object must stay where it is for as long
        // as the source is installed.
        SetRandomSource([this] {
            ++Drawn;
            // A draw beyond the script yields 0.0 instead of reading an empty deque. It has been
            // counted already, so the comparison with Drawn still exposes it.
            if (values_.empty()) return 0.0;
            const double r = values_.front();
            values_.pop_front();
            return r;
        });
    }
    // Takes the source out before the members go away; a later roll would otherwise call into a
    // destroyed object.
    ~ScriptedDice() { SetRandomSource({}); }
    int Drawn = 0;

private:
    std::deque<double> values_;
};

// One typed text with the faces fed to it, the exact line expected and the number of draws. Zero
// draws also stands for a refused roll.
struct RollCase {
    const char* Typed;
    std::vector<int> Faces;  // faces drawn, for dice of Sides sides
    int Sides;
    const char* Line;
    int Draws;               // random values drawn
};

// The expected results fit a split at the sign before the dice part is read: "2d-6" leaves "2d"
// with no sides, "-2d6" leaves nothing holding a 'd', and "2d6-1+2" leaves "6-1" as the sides.
// Where both counts are bad, as in "0d0", the dice are reported first.
TEST(RollDice, TheGrammarAndItsLines) {
    const RollCase cases[] = {
        {"2D6", {3, 5}, 6, "2d6 = 3 + 5 = 8", 2},
        {"  2 d 6+1  ", {2, 4}, 6, "2d6+1 = 2 + 4 + 1 = 7", 2},
        {"1d6", {4}, 6, "1d6 = 4", 1},
        {"3d6-1", {2, 6, 1}, 6, "3d6-1 = 2 + 6 + 1 - 1 = 8", 3},
        {"1d6+2", {4}, 6, "1d6+2 = 4 + 2 = 6", 1},
        {"1d6-0", {4}, 6, "1d6-0 = 4 - 0 = 4", 1},
        {"2.5d6", {1, 6}, 6, "2.5d6 = 1 + 6 = 7", 2},          // 2.5 rounds to 2
        {"3.5d6", {1, 2, 3, 4}, 6, "3.5d6 = 1 + 2 + 3 + 4 = 10", 4},  // 3.5 rounds to 4
        {"1D6+2E1", {4}, 6, "1d6+2e1 = 4 + 2e1 = 24", 1},       // echoed as typed, lower-cased
        {"1d20 -3", {20}, 20, "1d20-3 = 20 - 3 = 17", 1},
        {"3d6 + 2", {1, 2, 3}, 6, "3d6+2 = 1 + 2 + 3 + 2 = 8", 3},  // the sign may stand apart
        {"1d1-32768", {1}, 1, "1d1-32768 = 1 - 32768 = -32767", 1},
        {"d6", {}, 6, DiceInvalidDiceLine, 0},
        {"2d", {}, 6, DiceInvalidSidesLine, 0},
        {"2x6", {}, 6, DiceNoSeparatorLine, 0},
        {"2d6+", {}, 6, DiceNoConstantLine, 0},
        {"2d6+ ", {}, 6, DiceNoConstantLine, 0},
        {"+3", {}, 6, DiceNoSeparatorLine, 0},
        {"-2d6", {}, 6, DiceNoSeparatorLine, 0},
        {"2d-6", {}, 6, DiceInvalidSidesLine, 0},
        {"2d6-1+2", {}, 6, DiceInvalidSidesLine, 0},
        {"0d6", {}, 6, DiceNonPositiveDiceLine, 0},
        {"0d0", {}, 6, DiceNonPositiveDiceLine, 0},
        {"2d0", {}, 6, DiceNonPositiveSidesLine, 0},
        {"2d-0.4", {}, 6, DiceInvalidSidesLine, 0},
        {"2d0.4", {}, 6, DiceNonPositiveSidesLine, 0},
        {"2d6+x", {}, 6, DiceInvalidConstantLine, 0},
        {"", {}, 6, DiceNoSeparatorLine, 0},
        {"2,5d6", {}, 6, DiceInvalidDiceLine, 0},
        {"0x2d6", {}, 6, DiceInvalidDiceLine, 0},
        // Out of the 16-bit range, refused before any range check.
        {"40000d6", {}, 6, DiceOutOfRangeLine, 0},
        {"1d40000", {}, 6, DiceOutOfRangeLine, 0},
        {"0d40000", {}, 6, DiceOutOfRangeLine, 0},
        {"1d6+32768", {}, 6, DiceOutOfRangeLine, 0},
        {"1d1-32769", {}, 1, DiceOutOfRangeLine, 0},
        {"32767.5d1", {}, 1, DiceOutOfRangeLine, 0},            // rounds to 32768
        {"1e5d6", {}, 6, DiceOutOfRangeLine, 0},
        {"1e999d6", {}, 6, DiceInvalidDiceLine, 0},             // not a finite number
    };
    for (const RollCase& c : cases) {
        // A fresh script for each case, so unused faces and the draw count of one case cannot leak
        // into the next.
        ScriptedDice dice(c.Faces, c.Sides);
        const DiceRollResult result = RollDiceLine(c.Typed);
        EXPECT_EQ(result.Line, c.Line) << "typed: [" << c.Typed << "]";
        // An error line and a roll share the Line field, so Rolled is what tells them apart.
        EXPECT_EQ(result.Rolled, c.Draws > 0) << c.Typed;
        // Refused input must not use up random values, and a rounded count must draw once per die:
        // "2.5d6" draws 2, "3.5d6" draws 4.
        EXPECT_EQ(dice.Drawn, c.Draws) << c.Typed;
    }
}

TEST(RollDice, OneSidedDiceAlwaysShowOne) {
    // Both ends of the generator's range and a value between them must give the same single face.
    for (double r : {0.0, 0.3, 0.999999}) {
        SetRandomSource([r] { return r; });
        EXPECT_EQ(RollDiceLine("1d1").Line, "1d1 = 1");
    }
    // The source is shared by the whole program, so the constant generator has to be removed
    // before other tests roll.
    SetRandomSource({});
}

// The numbers typed are held to 16 bits but the total is not: 1000 dice of 100 add up to 100000,
// well past 32767.
TEST(RollDice, ThousandDiceAddUpExactlyPastTheSixteenBitRange) {
    // 0.995 * 100 = 99.5 falls in the last hundredth of the range, hence face 100.
    SetRandomSource([] { return 0.995; });  // every die shows 100
    const DiceRollResult result = RollDiceLine("1000d100");
    // Reset before the assertion, because a failing ASSERT returns from the test at once and would
    // leave the constant source installed.
    SetRandomSource({});
    ASSERT_TRUE(result.Rolled);
    std::string expected = "1000d100 = 100";
    // Starts at 1 because the first die is already in the string; 999 more make 1000.
    for (int k = 1; k < 1000; ++k) expected += " + 100";
    expected += " = 100000";
    EXPECT_EQ(result.Line, expected);
}

TEST(RollDice, ADrawJustBelowOneStillGivesAtMostTheSides) {
    // r * 32767 rounds to 32767 itself for the largest double below 1.
    SetRandomSource([] { return std::nextafter(1.0, 0.0); });
    // 32767 is the largest number of sides the 16-bit range lets through, so this is the highest
    // face a die can show.
    EXPECT_EQ(RollDiceLine("1d32767").Line, "1d32767 = 32767");
    EXPECT_EQ(RollDiceLine("2d6").Line, "2d6 = 6 + 6 = 12");
    // The other end of the range: a draw of zero must show face 1, not 0.
    SetRandomSource([] { return 0.0; });
    EXPECT_EQ(RollDiceLine("2d6").Line, "2d6 = 1 + 1 = 2");
    SetRandomSource({});
}

TEST(RollDice, EveryFaceComesUpFromTheProgramsGenerator) {
    // A fixed seed makes the 600 rolls the same on every run, so the counts below cannot fail by
    // chance from one run to the next.
    SeedRandom(12345);
    // Seven slots let the face itself be the index; slot 0 stays unused.
    std::vector<int> seen(7, 0);
    const std::regex form(R"(^1d6 = ([1-6])$)");
    for (int k = 0; k < 600; ++k) {
        // The line needs a name of its own: the match holds iterators into it, so it must outlive
        // the reading of m[1].
        const std::string line = RollDiceLine("1d6").Line;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, form)) << line;
        ++seen[std::stoi(m[1])];
    }
    // An even spread would give 600 / 6 = 100 per face. Asking for more than 50 catches a missing
    // or rare face without demanding perfect balance.
    for (int face = 1; face <= 6; ++face) EXPECT_GT(seen[face], 50) << face;
}

struct NumberCase {
    const char* Text;
    // Empty, written {} in the table, means the text must be refused.
    std::optional<double> Value;
};

// Spaces are accepted around the number and after its sign, but not between digits. An exponent
// too small gives 0, as in "1e-400", while one too large, as in "1e400", is refused instead of
// becoming infinity.
TEST(RollDice, NumbersAsTheRollerReadsThem) {
    const NumberCase cases[] = {
        {"12", 12},       {"+3", 3},      {"-3", -3},        {".5", 0.5},     {"2.5", 2.5},
        {" 7 ", 7},       {"1e3", 1000},  {"1E+3", 1000},    {"15e-1", 1.5},  {"-.25e1", -2.5},
        {"1e-400", 0.0},  {"2.", 2},      {"- 4", -4},     {"", {}},          {"  ", {}},      {"+", {}},
        {"-", {}},        {".", {}},      {"1,5", {}},       {"0x10", {}},    {"1e", {}},
        {"e5", {}},       {"1 2", {}},    {"+-1", {}},       {"+ 1", 1},     {"1e400", {}},
        {"inf", {}},      {"nan", {}},    {"$5", {}},        {"1.2.3", {}},   {"1e+", {}},
    };
    for (const NumberCase& c : cases) {
        const auto value = ParseDiceNumber(c.Text);
        // Stops here on a mismatch, so the comparison below never reads an empty expected value.
        ASSERT_EQ(value.has_value(), c.Value.has_value()) << "[" << c.Text << "]";
        if (value) { EXPECT_DOUBLE_EQ(*value, *c.Value) << c.Text; }
    }
}

TEST(RollDice, ConversionRoundsHalvesToEvenWithinSixteenBits) {
    const std::pair<double, std::optional<int>> cases[] = {
        {2.5, 2},         {3.5, 4},          {-2.5, -2},     {-3.5, -4},         {0.5, 0},
        {1.5, 2},         {2.4999, 2},       {2.5001, 3},    {-0.4, 0},          {32767.4, 32767},
        {32767.5, {}},    {32766.5, 32766},  {-32768.5, -32768}, {-32768.6, {}}, {1e10, {}},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(DiceNumberToInteger(value), expected) << value;
}

TEST(RollDice, TheCommandLinePrintsTheLineAndTellsAnErrorByItsStatus) {
    // The successful case uses a one-sided die, so its output is known without a controlled
    // generator. Error lines are expected on standard output too, with status 1.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1d1+2", "1d1+2 = 1 + 2 = 3\n", 0},
        {"2x6", "No 'd' seperator specified in input.\n", 1},
        {"1d40000", "Number out of range specified in input.\n", 1},
    };
    for (const auto& [typed, printed, status] : cases) {
        ::testing::internal::CaptureStdout();
        // The status is kept until the capture has ended, so that both checks report to the real
        // output.
        const int result = RunRoll(QString::fromLatin1(typed));
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), printed) << typed;
        EXPECT_EQ(result, status) << typed;
    }
}

// The window.

QPushButton* Button(QWidget& window, const char* name) {
    // Looks the button up by its object name, which the window must therefore keep; a wrong name
    // is reported with the name asked for.
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

// Splitting "a\nb\n" gives "a", "b" and an empty last piece, which is dropped so that the list
// holds one entry per logged line. An empty log gives an empty list.
QStringList LogLines(const frmDice& dice) {
    QStringList lines = dice.Log().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.last().isEmpty()) << "every line ends with a line break";
    lines.removeLast();
    return lines;
}

TEST(DiceWindow, LooksAsItShouldAtStart) {
    frmDice dice;
    EXPECT_EQ(dice.windowTitle(), QStringLiteral("Dice Roller"));
    EXPECT_EQ(Button(dice, "cmdRoll1d6")->text(), QStringLiteral("1d6"));
    EXPECT_EQ(Button(dice, "cmdRoll2d6")->text(), QStringLiteral("2d6"));
    EXPECT_EQ(Button(dice, "cmdOk")->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(Button(dice, "cmdClear")->text(), QStringLiteral("Clea&r"));
    EXPECT_EQ(Button(dice, "cmdClose")->text(), QStringLiteral("&Close"));
    EXPECT_TRUE(Button(dice, "cmdOk")->isDefault());
    EXPECT_FALSE(Button(dice, "cmdOk")->isEnabled());
    EXPECT_FALSE(Button(dice, "cmdClear")->isEnabled());
    auto* txtRoll = dice.findChild<QLineEdit*>(QStringLiteral("txtRoll"));
    // Fatal because the pointer is used right after.
    ASSERT_NE(txtRoll, nullptr);
    EXPECT_EQ(txtRoll->toolTip(), QStringLiteral("Enter roll in form of \"AdB+C\"."));
    auto* txtResults = dice.findChild<QPlainTextEdit*>(QStringLiteral("txtResults"));
    ASSERT_NE(txtResults, nullptr);
    EXPECT_TRUE(txtResults->isReadOnly());
    EXPECT_EQ(txtResults->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(dice.Log().isEmpty());
    // Fixed size, no maximise button, not modal.
    EXPECT_EQ(dice.minimumSize(), dice.maximumSize());
    EXPECT_FALSE(dice.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dice.isModal());

    // Left at 0.9 of the room beside the window, top at a tenth of the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a screen of 1920 x 1080 at the origin this gives 0.9 * 1710 = 1539 for the left edge and
    // 108 for the top. The screen's own offset is added because the primary screen need not start
    // at (0, 0).
    EXPECT_EQ(dice.x(), screen.left() + static_cast<int>(0.9 * (screen.width() - 210)));
    EXPECT_EQ(dice.y(), screen.top() + static_cast<int>(0.1 * screen.height()));

    // Every control lies inside the window; the top row shares one line with Ok at its right end.
    for (QWidget* child : dice.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(dice.rect().contains(child->geometry())) << child->objectName().toStdString();
    EXPECT_EQ(Button(dice, "cmdOk")->y(), txtRoll->y());
    // QRect::right() is the last pixel inside the rectangle, so strictly greater means the two do
    // not overlap.
    EXPECT_GT(Button(dice, "cmdOk")->x(), txtRoll->geometry().right());
    EXPECT_GT(txtRoll->x(), Button(dice, "cmdRoll2d6")->geometry().right());
    EXPECT_EQ(Button(dice, "cmdClear")->y(), Button(dice, "cmdClose")->y());
    EXPECT_GT(Button(dice, "cmdClear")->y(), txtResults->geometry().bottom());
}

TEST(DiceWindow, OkFollowsTheRollBox) {
    frmDice dice;
    auto* txtRoll = dice.findChild<QLineEdit*>(QStringLiteral("txtRoll"));
    // Text made up of spaces counts as empty. A malformed roll such as "d" still enables Ok, since
    // the grammar is judged when rolling, not while typing.
    const std::pair<const char*, bool> cases[] = {
        {"2d6", true}, {"   ", false}, {" x ", true}, {"", false}, {"d", true},
    };
    for (const auto& [text, enabled] : cases) {
        txtRoll->setText(QString::fromLatin1(text));
        EXPECT_EQ(Button(dice, "cmdOk")->isEnabled(), enabled) << "[" << text << "]";
    }
}

TEST(DiceWindow, OkRollsTheTypedTextAndKeepsIt) {
    frmDice dice;
    auto* txtRoll = dice.findChild<QLineEdit*>(QStringLiteral("txtRoll"));
    txtRoll->setText(QStringLiteral("3d6-1"));
    {
        // The inner scope ends the script right after the click, which removes its source before
        // the next roll.
        ScriptedDice faces({2, 6, 1}, 6);
        Button(dice, "cmdOk")->click();
    }
    EXPECT_EQ(txtRoll->text(), QStringLiteral("3d6-1"));
    EXPECT_EQ(LogLines(dice), QStringList{QStringLiteral("3d6-1 = 2 + 6 + 1 - 1 = 8")});
    EXPECT_TRUE(Button(dice, "cmdClear")->isEnabled());

    // An error line is logged the same way, below the roll.
    txtRoll->setText(QStringLiteral("2x6"));
    Button(dice, "cmdOk")->click();
    // Order matters here: new lines are appended at the end, and the error does not disturb the
    // roll before it.
    EXPECT_EQ(LogLines(dice), (QStringList{QStringLiteral("3d6-1 = 2 + 6 + 1 - 1 = 8"),
                                           QString::fromLatin1(DiceNoSeparatorLine)}));
}

TEST(DiceWindow, TheNextRollTypedReplacesTheLast) {
    frmDice dice;
    dice.show();
    // The focus checks below depend on the window being active, which the window system grants
    // some time after show().
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dice));
    auto* txtRoll = dice.findChild<QLineEdit*>(QStringLiteral("txtRoll"));
    SeedRandom(3);
    // After every roll, from Enter, Ok or a quick button, the expression is selected.
    const struct {
        const char* Typed;
        const char* Roll;  // how it is rolled: "enter", "ok", "1d6"
    } rolls[] = {{"3d6", "enter"}, {"2d10+1", "ok"}, {"1d20", "1d6"}, {"4d4", "enter"}};
    // The rows build on each other: were the first expression not selected after its roll, typing
    // the second would give "3d62d10+1" instead of "2d10+1".
    for (const auto& r : rolls) {
        // Typing into the selection replaces it.
        QTest::keyClicks(txtRoll, QString::fromLatin1(r.Typed));
        EXPECT_EQ(txtRoll->text(), QString::fromLatin1(r.Typed));
        if (std::string(r.Roll) == "enter") QTest::keyClick(txtRoll, Qt::Key_Return);
        else if (std::string(r.Roll) == "ok") Button(dice, "cmdOk")->click();
        else Button(dice, "cmdRoll1d6")->click();
        EXPECT_EQ(txtRoll->selectedText(), QString::fromLatin1(r.Typed)) << r.Typed;
        // Keyboard focus is required after Enter and Ok; for the quick button the test leaves it
        // open.
        if (std::string(r.Roll) != "1d6") {
            EXPECT_TRUE(txtRoll->hasFocus()) << r.Typed;
        }
    }
    EXPECT_EQ(LogLines(dice).size(), 4);
}

TEST(DiceWindow, EnterRollsOnlyWhileOkIsEnabled) {
    frmDice dice;
    dice.show();
    auto* txtRoll = dice.findChild<QLineEdit*>(QStringLiteral("txtRoll"));
    auto pressEnter = [&] {
        // The event is sent straight to the box, so no active window is needed. sendEvent delivers
        // it before returning and does not take ownership, which lets it live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(txtRoll, &press);
    };
    txtRoll->setText(QStringLiteral("  "));
    pressEnter();
    EXPECT_TRUE(dice.Log().isEmpty());
    txtRoll->setText(QStringLiteral("1d6"));
    // Installed after the blank attempt, so the scripted 5 is there for the roll that should
    // happen.
    ScriptedDice faces({5}, 6);
    pressEnter();
    EXPECT_EQ(LogLines(dice), QStringList{QStringLiteral("1d6 = 5")});
}

TEST(DiceWindow, QuickButtonsGiveTheirForms) {
    frmDice dice;
    SeedRandom(7);
    for (int k = 0; k < 50; ++k) {
        Button(dice, "cmdRoll1d6")->click();
        Button(dice, "cmdRoll2d6")->click();
    }
    const QStringList lines = LogLines(dice);
    // Fatal, because the loop below reads the lines in pairs and would run past the end of a
    // shorter or odd list.
    ASSERT_EQ(lines.size(), 100);
    const std::regex one(R"(^1d6 = ([1-6])$)");
    const std::regex two(R"(^2d6 = ([1-6]) \+ ([1-6]) = (\d+)$)");
    // Clicks alternate, so even positions hold the one-die rolls and odd positions the two-dice
    // rolls.
    for (int k = 0; k < lines.size(); k += 2) {
        std::smatch m;
        const std::string first = lines[k].toStdString();
        const std::string second = lines[k + 1].toStdString();
        EXPECT_TRUE(std::regex_match(first, m, one)) << first;
        ASSERT_TRUE(std::regex_match(second, m, two)) << second;
        // The faces are random, so the total is checked against the faces printed on the same
        // line.
        EXPECT_EQ(std::stoi(m[1]) + std::stoi(m[2]), std::stoi(m[3])) << second;
    }
}

TEST(DiceWindow, ClearEmptiesTheLogUntilTheNextLine) {
    frmDice dice;
    Button(dice, "cmdRoll1d6")->click();
    EXPECT_TRUE(Button(dice, "cmdClear")->isEnabled());
    Button(dice, "cmdClear")->click();
    EXPECT_TRUE(dice.Log().isEmpty());
    EXPECT_FALSE(Button(dice, "cmdClear")->isEnabled());
    // Uses a refused roll on purpose: an error line fills the log as well and must enable Clear
    // again.
    dice.RollDice(QStringLiteral("d6"));
    EXPECT_TRUE(Button(dice, "cmdClear")->isEnabled());
    EXPECT_EQ(LogLines(dice), QStringList{QString::fromLatin1(DiceInvalidDiceLine)});
}

TEST(DiceWindow, TheNewestLineIsInView) {
    frmDice dice;
    dice.show();
    for (int k = 0; k < 40; ++k) dice.RollDice(QStringLiteral("2d6"));
    // Lets pending layout and scrolling work finish before the scroll bar is read.
    QApplication::processEvents();
    auto* txtResults = dice.findChild<QPlainTextEdit*>(QStringLiteral("txtResults"));
    EXPECT_EQ(txtResults->textCursor().position(), dice.Log().size());
    QScrollBar* bar = txtResults->verticalScrollBar();
    // Shows that the 40 lines overflow the box. Without this, the next check would hold trivially
    // with both values at 0.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(DiceWindow, EscLeavesItOpenAndCloseClosesIt) {
    frmDice dice;
    dice.show();
    dice.RollDice(QStringLiteral("1d6"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A plain QDialog closes on Escape, so the window has to handle the key itself to stay open
    // with its log.
    QApplication::sendEvent(&dice, &esc);
    EXPECT_TRUE(dice.isVisible());
    EXPECT_FALSE(dice.Log().isEmpty());
    Button(dice, "cmdClose")->click();
    EXPECT_FALSE(dice.isVisible());
}

// Finds the visible roller among the top-level widgets, where a window without an owner appears.
// Hidden ones are skipped, a second visible one fails the test, and none at all gives null.
frmDice* OpenDiceRoller() {
    frmDice* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dice = qobject_cast<frmDice*>(w); dice && dice->isVisible()) {
            EXPECT_EQ(found, nullptr) << "only one dice roller";
            found = dice;
        }
    return found;
}

TEST(DiceWindow, TheMenuCommandOpensOneWindowAndBringsItBack) {
    frmMap window;
    window.show();
    window.mnuHelpDiceRoller_Click();
    frmDice* dice = OpenDiceRoller();
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(dice->parentWidget(), nullptr);  // no owner
    EXPECT_FALSE(dice->isModal());
    dice->RollDice(QStringLiteral("1d6"));

    // Again while open: the same window, its log intact.
    window.mnuHelpDiceRoller_Click();
    // The same address proves the open window was reused; the log check then shows it was not
    // reset.
    EXPECT_EQ(OpenDiceRoller(), dice);
    EXPECT_EQ(LogLines(*dice).size(), 1);

    // Closed, it is discarded; the next opening starts with an empty log.
    QPointer<frmDice> closed(dice);
    dice->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    // Deferred deletion normally waits for the event loop, which is not running here, so the
    // posted request is carried out explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // QPointer clears itself when its object is destroyed, so this can be asked without touching
    // the old window through the dangling raw pointer.
    EXPECT_TRUE(closed.isNull());
    window.mnuHelpDiceRoller_Click();
    dice = OpenDiceRoller();
    ASSERT_NE(dice, nullptr);
    EXPECT_TRUE(dice->Log().isEmpty());
    dice->close();
    // The roller has no parent to destroy it, so it is closed and deleted here; left open, it
    // would be found by a later search for the roller.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
