// A load with many faulty records: the boxes come one at a time until the
// user presses "Ignore the Rest"; the messages after it are shown together in
// one list at the load's end, copyable, and the next load starts with boxes again.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "LoadPipeline.h"
#include "TestSupport.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmMessageList.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A one-sheet map of 15 x 17 hexes with `faults` terrain records of an
// unknown feature, each a "Hex skipped" box (2000 of them make 38 KB).
std::string FaultyMap(int faults) {
    std::string text = "1.0\r\n15,17\r\n0,0\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\n";
    for (int k = 0; k < faults; ++k)
        text += "terrain," + std::to_string(k % 15 + 1) + "," + std::to_string(k / 15 % 17 + 1) + ",lava\r\n";
    return text;
}

std::string FaultText(int k) {
    return "Invalid terrain feature 'LAVA' for coordinates '(" + std::to_string(k % 15 + 1) + "," +
           std::to_string(k / 15 % 17 + 1) + ")' in 'Faulty' map.\r\n\r\nHex skipped.";
}

// What the user saw of one load.
struct Seen {
    std::vector<std::string> Boxes;     // the boxes' texts, in order
    std::vector<bool> HadIgnoreButton;  // each box offered "Ignore the Rest"
    int Lists = 0;
    QString ListText;
    QString Copied;
};

// Answers every modal window as it opens: OK on the boxes, "Ignore the Rest"
// on box number ignoreAt (1-based; 0: never), Copy and OK on the list.
Seen LoadAnswering(frmMap& window, const std::string& path, int ignoreAt) {
    Seen seen;
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!box->isVisible()) return;
            seen.Boxes.push_back(box->text().toStdString());
            auto* ignore = box->findChild<QPushButton*>(QStringLiteral("cmdIgnoreTheRest"));
            seen.HadIgnoreButton.push_back(ignore != nullptr);
            if (ignore && static_cast<int>(seen.Boxes.size()) == ignoreAt)
                ignore->click();
            else
                box->button(QMessageBox::Ok)->click();
        } else if (auto* list = qobject_cast<frmMessageList*>(modal)) {
            if (!list->isVisible()) return;
            ++seen.Lists;
            seen.ListText = list->Text();
            list->CopyButton()->click();
            seen.Copied = QGuiApplication::clipboard()->text();
            list->accept();
        }
    });
    answerer.start();
    OpenScenario(window.Map(), window.Ui(), path, TestLoadSettings());
    answerer.stop();
    return seen;
}

struct SeriesCase {
    int Faults;
    int IgnoreAt;  // the box whose "Ignore the Rest" is pressed; 0: none
    int Boxes;     // boxes shown
    int Listed;    // messages in the list at the end (none: no list)
};

TEST(MessageSeries, IgnoreTheRestGathersTheRemainingMessagesOfTheLoadIntoOneList) {
    const SeriesCase cases[] = {
        {2000, 1, 1, 1999},  // the 23 KB file: one box, then the list
        {2000, 4, 4, 1996},
        {5, 0, 5, 0},        // nobody ignores: every box, no list
        {5, 5, 5, 0},        // ignored at the last box: nothing left to list
    };
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("Faulty.map")).toStdString();
    frmMap window;
    SetTestUi(&window.Ui());
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Faults << " faults, ignored at " << c.IgnoreAt);
        WriteAll(path, FaultyMap(c.Faults));
        const Seen seen = LoadAnswering(window, path, c.IgnoreAt);
        ASSERT_EQ(static_cast<int>(seen.Boxes.size()), c.Boxes);
        for (int k = 0; k < c.Boxes; ++k) {
            EXPECT_EQ(seen.Boxes[k], FaultText(k));
            EXPECT_TRUE(seen.HadIgnoreButton[k]);
        }
        EXPECT_EQ(seen.Lists, c.Listed > 0 ? 1 : 0);
        if (c.Listed > 0) {
            // One message a line, its text and its ending joined by a space.
            const QStringList listed = seen.ListText.split(QLatin1Char('\n'));
            ASSERT_EQ(listed.size(), c.Listed);
            for (int k = 0; k < c.Listed; ++k) {
                QString expected = QString::fromStdString(FaultText(c.Boxes + k));
                expected.replace(QStringLiteral("\r\n\r\n"), QStringLiteral(" "));
                ASSERT_EQ(listed[k], expected);
            }
            EXPECT_EQ(seen.Copied, seen.ListText);
        }
        // The load itself went on as before: the battlefield is shown.
        EXPECT_EQ(window.Map().TotalWidth, 15);
    }
    SetTestUi(nullptr);
}

TEST(MessageSeries, BoxesOutsideALoadOfferNoIgnoreButton) {
    frmMap window;
    bool offered = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        offered = box->findChild<QPushButton*>(QStringLiteral("cmdIgnoreTheRest")) != nullptr;
        box->button(QMessageBox::Ok)->click();
    });
    window.ShowMessage("Error", "Something", MessageIcon::Exclamation, MessageButtons::Ok);
    EXPECT_FALSE(offered);
}

}  // namespace
