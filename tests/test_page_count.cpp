// The paper dialogs of Print and Export PDF say how many pages the settings
// take ("3 x 2 = 6 pages", with a sketch) as they change, and that count is
// the page count of the PDF that comes out; they offer the orientation and
// hex size near the chosen one that take the fewest pages, and change the
// settings only when that is asked for.
#include "ScopedRecording.h"
#include "PagePreview.h"
#include "PaperLayout.h"
#include "PrintBattlefield.h"
#include "PrintablePaper.h"
#include "TestLoad.h"
#include "TestSupport.h"
#include "frmMap.h"
#include "frmPaper.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

int PdfPageCount(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdfinfo failed (poppler-utils installed?)";
        return -1;
    }
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    return pages.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1).toInt();
}

// The pages the dialog's line counts: "3 x 2 = 6 pages" gives 3, 2 and 6.
struct Counted {
    int Columns = -1, Rows = -1, Pages = -1;
};
Counted CountedIn(const QString& text) {
    static const QRegularExpression grid(QStringLiteral(R"(^(\d+) x (\d+) = (\d+) pages?$)"));
    const QRegularExpressionMatch match = grid.match(text);
    if (!match.hasMatch()) return {};
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

// The settings put into the dialog's fields, as a user would.
void Enter(frmPaper& dialog, const PaperSettings& settings) {
    dialog.HexSize()->setValue(settings.HexSizeMm);
    dialog.Overlap()->setValue(settings.OverlapMm);
    dialog.Paper()->setCurrentIndex(dialog.Paper()->findData(static_cast<int>(settings.Paper)));
    dialog.Landscape()->setChecked(settings.Landscape);
}

Battlefield Loaded(const char* file) {
    Battlefield m = TestBattlefield();
    if (std::string(file) == "2x2") {
        EmptyBattlefield(m, 2, 2, 15, 17, "normal");
    } else {
        ScopedRecordingUserInterface ui;
        OpenScenario(m, ui, std::string(SKIRMARK_SOURCE_DIR "/") + file, TestLoadSettings());
    }
    return m;
}

struct CountCase {
    const char* File;
    double HexSize;
    QPageSize::PageSizeId Paper;
    bool Landscape;
    double Overlap;
    const char* Text;
};

}  // namespace

TEST(PageCount, TheExportDialogCountsThePagesOfThePdfAsTheSettingsChange) {
    const CountCase cases[] = {
        {"examples/maps/Riverford.map", 25.4, QPageSize::A4, false, 10, "2 x 2 = 4 pages"},
        {"examples/maps/Riverford.map", 15, QPageSize::A4, true, 10, "1 x 2 = 2 pages"},
        {"examples/maps/Riverford.map", 40, QPageSize::Letter, false, 0, "3 x 3 = 9 pages"},
        {"examples/maps/Riverford.map", 10, QPageSize::A3, false, 10, "1 x 1 = 1 page"},
        {"2x2", 25.4, QPageSize::A4, false, 10, "4 x 4 = 16 pages"},
        {"2x2", 25.4, QPageSize::A4, true, 10, "3 x 6 = 18 pages"},
        {"2x2", 12, QPageSize::A3, true, 0, "1 x 2 = 2 pages"},
        {"examples/scenarios/TwinWorlds.scn", 20, QPageSize::Legal, false, 25, "4 x 2 = 8 pages"},
    };
    QTemporaryDir folder;
    for (const CountCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.File << " at " << c.HexSize << " mm on " << PaperName(c.Paper).toStdString()
                                        << (c.Landscape ? " landscape" : " portrait") << ", overlap " << c.Overlap);
        const Battlefield m = Loaded(c.File);
        ASSERT_GT(m.HexCount(), 0);
        PaperSettings settings;
        settings.HexSizeMm = c.HexSize;
        settings.Paper = c.Paper;
        settings.Landscape = c.Landscape;
        settings.OverlapMm = c.Overlap;
        // One dialog, its fields changed as a user changes them after it showed the defaults.
        frmPaper dialog(QStringLiteral("Export PDF"), PaperSettings{}, true);
        dialog.ShowPages(m, PdfPrintableArea);
        EXPECT_EQ(dialog.Pages()->Pages()->text(), PageGridText(PageGridFor(PaperMapSize(m, DefaultHexSizeMm),
                                                                            PdfPrintableArea(QPageSize::A4, false),
                                                                            DefaultOverlapMm)));
        Enter(dialog, settings);
        const QString shown = dialog.Pages()->Pages()->text();
        const Counted counted = CountedIn(shown);
        ASSERT_GT(counted.Pages, 0) << shown.toStdString();
        EXPECT_EQ(counted.Columns * counted.Rows, counted.Pages);
        EXPECT_EQ(shown, QString::fromLatin1(c.Text));
        const QString pdf = folder.filePath(QStringLiteral("counted.pdf"));
        ASSERT_EQ(ExportBattlefieldPdf(pdf.toStdString(), m, dialog.Settings(), QStringLiteral("Counted")), "");
        EXPECT_EQ(PdfPageCount(pdf), counted.Pages) << shown.toStdString();
    }
}

TEST(PageCount, TheFewestPagesNearTheChosenHexSizeAreOfferedNotForced) {
    // 30 x 34 hexes on A4: at 25.4 mm the last row of pages holds little.
    const Battlefield big = Loaded("2x2");
    const Battlefield small = Loaded("examples/maps/Riverford.map");
    const struct {
        const Battlefield& Map;
        double HexSize;
        bool Landscape;
        bool Offered;
        bool OfferedLandscape;
        double OfferedHexSize;
        const char* OfferedPages;
    } cases[] = {
        // 16 pages in portrait, 18 in landscape: a tenth of a millimetre
        // less takes landscape to 15.
        {big, 25.4, false, true, true, 25.3, "3 x 5 = 15 pages"},
        {big, 25.4, true, true, true, 25.3, "3 x 5 = 15 pages"},
        // From there 22.8 mm (0.9 of 25.3) in portrait loses three pages more.
        {big, 25.3, true, true, false, 22.8, "4 x 3 = 12 pages"},
        // One page, and nothing takes fewer.
        {small, 10, false, false, false, 0, ""},
        {small, 10, true, false, false, 0, ""},
        // Riverford takes 2 x 2 pages at an inch; 22.9 mm is not enough for fewer.
        {small, 25.4, false, false, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.HexSize << (c.Landscape ? " landscape" : " portrait"));
        PaperSettings settings;
        settings.HexSizeMm = c.HexSize;
        settings.Landscape = c.Landscape;
        const std::optional<PaperChoice> fewer = FewestPagesNear(c.Map, settings, PdfPrintableArea);
        ASSERT_EQ(fewer.has_value(), c.Offered);
        frmPaper dialog(QStringLiteral("Export PDF"), settings, true);
        dialog.ShowPages(c.Map, PdfPrintableArea);
        PagePreview* pages = dialog.Pages();
        EXPECT_EQ(pages->UseFewer()->isEnabled(), c.Offered);
        if (!fewer) {
            EXPECT_TRUE(pages->Fewer()->text().startsWith(QStringLiteral("No orientation or hex size down to ")))
                << pages->Fewer()->text().toStdString();
            continue;
        }
        EXPECT_EQ(fewer->Landscape, c.OfferedLandscape);
        EXPECT_NEAR(fewer->HexSizeMm, c.OfferedHexSize, 1e-9);
        EXPECT_EQ(PageGridText(fewer->Grid), QString::fromLatin1(c.OfferedPages));
        EXPECT_EQ(pages->Fewer()->text(), QStringLiteral("Fewer pages: %1 at %2 mm, %3.")
                                              .arg(c.OfferedLandscape ? "landscape" : "portrait")
                                              .arg(QString::number(c.OfferedHexSize, 'f', 1))
                                              .arg(QString::fromLatin1(c.OfferedPages)));
        // Offered, not applied: the settings are the user's until the button is pressed.
        EXPECT_EQ(dialog.Settings().HexSizeMm, c.HexSize);
        EXPECT_EQ(dialog.Settings().Landscape, c.Landscape);
        pages->UseFewer()->click();
        EXPECT_NEAR(dialog.Settings().HexSizeMm, c.OfferedHexSize, 1e-9);
        EXPECT_EQ(dialog.Landscape()->isChecked(), c.OfferedLandscape);
        EXPECT_EQ(pages->Pages()->text(), QString::fromLatin1(c.OfferedPages));
        EXPECT_EQ(CountedIn(pages->Pages()->text()).Pages, fewer->Grid.Pages());
    }
}

namespace {

// A main window whose paper dialog is the real one, read and accepted as
// shown, and whose print preview prints into a PDF file.
class CountingWindow : public frmMap {
public:
    PaperSettings Entered;
    QString Counted;
    QString PrintTo;

protected:
    bool ChoosePaperSettings(const QString& title, bool toPrinter, PaperSettings& settings) override {
        frmPaper dialog(title, settings, true, this);
        dialog.ShowPages(Map(), toPrinter ? PrintableArea(PrinterPrintableArea) : PrintableArea(PdfPrintableArea));
        Enter(dialog, Entered);
        Counted = dialog.Pages()->Pages()->text();
        settings = dialog.Settings();
        return true;
    }
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintTo);
        paint(printer);
    }
};

}  // namespace

TEST(PageCount, PrintCountsThePagesThePrinterGets) {
    CountingWindow window;
    ASSERT_TRUE(window.OpenInNewDocument(SKIRMARK_SOURCE_DIR "/examples/maps/Riverford.map"));
    QTemporaryDir folder;
    const struct {
        double HexSize;
        QPageSize::PageSizeId Paper;
        bool Landscape;
    } cases[] = {{25.4, QPageSize::A4, false}, {30, QPageSize::A4, true}, {18, QPageSize::Letter, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.HexSize << " mm");
        window.Entered.HexSizeMm = c.HexSize;
        window.Entered.Paper = c.Paper;
        window.Entered.Landscape = c.Landscape;
        window.PrintTo = folder.filePath(QStringLiteral("printed.pdf"));
        QFile::remove(window.PrintTo);
        window.MenuItem(QStringLiteral("mnuFilePrint"))->trigger();
        const Counted counted = CountedIn(window.Counted);
        ASSERT_GT(counted.Pages, 0) << window.Counted.toStdString();
        EXPECT_EQ(PdfPageCount(window.PrintTo), counted.Pages) << window.Counted.toStdString();
    }
}
