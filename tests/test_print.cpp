// The battlefield on paper: the hex size and the pages it takes, the PDF as
// poppler's tools read it (paper on every page, hex numbers as words standing
// at the hex size), the layers, a failed export, and File > Print and Export PDF.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "CommandLine.h"
#include "DisplayLayers.h"
#include "LoadPipeline.h"
#include "PaperLayout.h"
#include "PrintBattlefield.h"
#include "TestSupport.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtPrintSupport/QPrinter>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// The output of one of poppler's tools; a failed test when it cannot run.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program) << " failed (poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QString Text;
    double CentreX = 0, Top = 0;  // points from the page's top-left corner
};
using PdfPage = std::vector<Word>;

// The words of every page, as pdftotext -bbox finds them.
std::vector<PdfPage> PdfWords(const QString& pdf) {
    const QString xml = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<PdfPage> pages;
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    for (const QString& line : xml.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("<page "))) pages.emplace_back();
        const QRegularExpressionMatch match = word.match(line);
        if (match.hasMatch() && !pages.empty()) {
            const double left = match.captured(1).toDouble(), right = match.captured(3).toDouble();
            pages.back().push_back(Word{match.captured(5), (left + right) / 2, match.captured(2).toDouble()});
        }
    }
    return pages;
}

// The paper size pdfinfo gives each page of pdf ("595.276 x 841.89 pts (A4)").
std::vector<QString> PdfPageSizes(const QString& pdf, int pages) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QString::number(pages), pdf});
    std::vector<QString> sizes;
    static const QRegularExpression size(QStringLiteral(R"(^Page\s+\d+\s+size:\s+(.*)$)"));
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = size.match(line.trimmed());
        if (match.hasMatch()) sizes.push_back(match.captured(1));
    }
    return sizes;
}

int PdfPageCount(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    return pages.match(RunTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// Every hex's number on the battlefield, with its column and row.
std::map<QString, std::pair<int, int>> HexNumbers(const Battlefield& m) {
    std::map<QString, std::pair<int, int>> numbers;
    for (int Y = 1; Y <= m.TotalHeight; ++Y)
        for (int X = 1; X <= m.TotalWidth; ++X) numbers[QString::fromStdString(HexLabel(m, X, Y))] = {X, Y};
    return numbers;
}

// A battlefield of 2 x 2 sheets of 15 x 17 hexes, with an elevation label.
void TwoByTwoBattlefield(Battlefield& m) {
    EmptyBattlefield(m, 2, 2, 15, 17, "normal");
    AddElevationLabel(m, 3, 4, "+2");
}

struct ScaleCase {
    double HexSize;
    QPageSize::PageSizeId Paper;
    const char* PaperWord;  // as pdfinfo names it
};

}  // namespace

TEST(PaperLayout, HexSizesFromTenToSixtyMillimetres) {
    const std::pair<double, bool> cases[] = {{9.99, false}, {10, true},  {15, true},          {25.4, true},
                                             {60, true},    {60.01, false}, {-25.4, false}, {std::nan(""), false}};
    for (const auto& [size, ok] : cases) {
        EXPECT_EQ(HexSizeProblem(size).empty(), ok) << size;
        if (!ok) { EXPECT_EQ(HexSizeProblem(size), "The hex size must be from 10 mm to 60 mm."); }
    }
    EXPECT_TRUE(OverlapProblem(0).empty());
    EXPECT_TRUE(OverlapProblem(10).empty());
    EXPECT_FALSE(OverlapProblem(-1).empty());
    EXPECT_FALSE(OverlapProblem(MaxOverlapMm + 1).empty());
    EXPECT_EQ(PaperByName(QStringLiteral("letter")), QPageSize::Letter);
    EXPECT_EQ(PaperByName(QStringLiteral("A3")), QPageSize::A3);
    EXPECT_FALSE(PaperByName(QStringLiteral("B5")).has_value());
}

TEST(PaperLayout, RegularHexesOnPaper) {
    Battlefield bf = TestBattlefield();
    // One row is one hex size high; two columns stand sqrt(3) hex sizes apart.
    // The paper reaches down to the lower edge of the even columns' last
    // hexes, half a hex below the odd ones'; one column has no such half.
    EmptyBattlefield(bf, 1, 1, 10, 8);
    const QSizeF size = PaperMapSize(bf, 20);
    EXPECT_NEAR(size.height(), 8 * 20 + 20 / 2.0, 1e-9);
    EXPECT_NEAR(size.width(), (10 * 0.75 + 0.25) * 20 * 2 / std::sqrt(3.0), 1e-9);
    EmptyBattlefield(bf, 1, 1, 1, 8);
    EXPECT_NEAR(PaperMapSize(bf, 20).height(), 8 * 20, 1e-9);
}

TEST(PaperLayout, PagesInReadingOrderWithOverlap) {
    const QSizeF printable(200, 290);
    const QRectF cell(MarkBandMm, MarkBandMm, 200 - 2 * MarkBandMm, 290 - 2 * MarkBandMm - InfoLineMm);
    struct Case {
        QSizeF Map;
        double Overlap;
        int Columns, Rows;
    };
    const Case cases[] = {
        {QSizeF(100, 100), 10, 1, 1},                            // fits on one page
        {cell.size(), 10, 1, 1},                                 // exactly one cell
        {QSizeF(cell.width() + 1, 100), 10, 2, 1},               // just beyond: a second column
        {QSizeF(2 * cell.width() - 10, 100), 10, 2, 1},          // two cells less one overlap
        {QSizeF(2 * cell.width() - 9, 3 * cell.height()), 10, 3, 4},
        {QSizeF(2 * cell.width(), 100), 0, 2, 1},
    };
    for (const Case& c : cases) {
        const PaperPlan plan = PlanPages(c.Map, printable, c.Overlap);
        EXPECT_EQ(plan.Cell, cell);
        EXPECT_EQ(plan.Columns, c.Columns) << c.Map.width();
        EXPECT_EQ(plan.Rows, c.Rows) << c.Map.height();
        ASSERT_EQ(plan.Pages.size(), static_cast<std::size_t>(c.Columns * c.Rows));
        for (std::size_t i = 0; i < plan.Pages.size(); ++i) {
            const PaperPage& page = plan.Pages[i];
            EXPECT_EQ(page.Number, static_cast<int>(i) + 1);
            EXPECT_EQ(page.Row, static_cast<int>(i) / c.Columns + 1);
            EXPECT_EQ(page.Column, static_cast<int>(i) % c.Columns + 1);
            // Each page starts a cell less the overlap after the one before, and the last reaches the map's end.
            EXPECT_DOUBLE_EQ(page.MapPart.left(), (page.Column - 1) * (cell.width() - c.Overlap));
            EXPECT_DOUBLE_EQ(page.MapPart.top(), (page.Row - 1) * (cell.height() - c.Overlap));
            if (page.Column == c.Columns) { EXPECT_NEAR(page.MapPart.right(), c.Map.width(), 1e-9); }
            if (page.Row == c.Rows) { EXPECT_NEAR(page.MapPart.bottom(), c.Map.height(), 1e-9); }
            EXPECT_EQ(page.JoinLeft, page.Column > 1);
            EXPECT_EQ(page.JoinRight, page.Column < c.Columns);
            EXPECT_EQ(page.JoinTop, page.Row > 1);
            EXPECT_EQ(page.JoinBottom, page.Row < c.Rows);
        }
    }
    // A printable area that leaves no room beyond the overlap takes no pages.
    EXPECT_TRUE(PlanPages(QSizeF(500, 500), QSizeF(25, 25), 10).Pages.empty());
    // The line at the foot of a page.
    const PaperPlan plan = PlanPages(QSizeF(3 * cell.width(), 100), printable, 10);
    EXPECT_EQ(PageInfoLine(plan.Pages[2], plan, QStringLiteral("Crossing"), 25.4),
              QStringLiteral("Page 3 of 4: row 1, column 3   Crossing   Hex size 25.4 mm"));
}

// On every page of the PDF, at 25.4 and 15 mm on A4 and Letter: the paper
// size, and the hex numbers as words, one row apart one hex size apart and
// two columns apart 1.732 hex sizes apart sideways.
TEST(PrintPdf, HexNumbersStandAtTheHexSizeOnEveryPage) {
    Battlefield bf = TestBattlefield();
    TwoByTwoBattlefield(bf);
    const Battlefield& m = bf;
    const auto numbers = HexNumbers(m);
    const ScaleCase cases[] = {{25.4, QPageSize::A4, "(A4)"},
                               {15, QPageSize::A4, "(A4)"},
                               {25.4, QPageSize::Letter, "(letter)"},
                               {15, QPageSize::Letter, "(letter)"}};
    QTemporaryDir folder;
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.HexSize) + " mm on " + c.PaperWord);
        PaperSettings settings;
        settings.HexSizeMm = c.HexSize;
        settings.Paper = c.Paper;
        const QString pdf = folder.filePath(QStringLiteral("scale.pdf"));
        ASSERT_EQ(ExportBattlefieldPdf(pdf.toStdString(), m, settings, QStringLiteral("Scale")), "");

        const std::vector<PdfPage> pages = PdfWords(pdf);
        const int count = PdfPageCount(pdf);
        ASSERT_GT(count, 1);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(count));
        const std::vector<QString> sizes = PdfPageSizes(pdf, count);
        ASSERT_EQ(sizes.size(), static_cast<std::size_t>(count));
        for (const QString& size : sizes) EXPECT_TRUE(size.endsWith(QLatin1String(c.PaperWord))) << qPrintable(size);

        const double hex = c.HexSize * kPointsPerMm, tolerance = 0.3 * kPointsPerMm;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            std::map<std::pair<int, int>, const Word*> placed;
            for (const Word& word : pages[p]) {
                const auto found = numbers.find(word.Text);
                if (found != numbers.end()) placed[found->second] = &word;
            }
            int rowPairs = 0, columnPairs = 0;
            for (const auto& [hexAt, word] : placed) {
                const auto below = placed.find({hexAt.first, hexAt.second + 1});
                if (below != placed.end()) {
                    EXPECT_NEAR(below->second->Top - word->Top, hex, tolerance);
                    EXPECT_NEAR(below->second->CentreX, word->CentreX, tolerance);
                    ++rowPairs;
                }
                const auto across = placed.find({hexAt.first + 2, hexAt.second});
                if (across != placed.end()) {
                    EXPECT_NEAR(across->second->CentreX - word->CentreX, 1.732 * hex, tolerance);
                    EXPECT_NEAR(across->second->Top, word->Top, tolerance);
                    ++columnPairs;
                }
            }
            EXPECT_GT(rowPairs, 0) << "page " << p + 1;
            EXPECT_GT(columnPairs, 0) << "page " << p + 1;
            // The page's line names it.
            bool named = false;
            for (const Word& word : pages[p]) named = named || word.Text == QLatin1String("Page");
            EXPECT_TRUE(named) << "page " << p + 1;
        }
    }
}

TEST(PrintPdf, ABattlefieldThatFitsTakesOnePageAndTheLayersHold) {
    Battlefield bf = TestBattlefield();
    EmptyBattlefield(bf, 1, 1, 8, 8, "normal");
    AddElevationLabel(bf, 2, 2, "+1");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("one.pdf"));
    PaperSettings settings;
    ASSERT_EQ(ExportBattlefieldPdf(pdf.toStdString(), bf, settings, QString()), "");
    EXPECT_EQ(PdfPageCount(pdf), 1);
    auto words = [&] {
        std::vector<QString> texts;
        for (const PdfPage& page : PdfWords(pdf))
            for (const Word& word : page) texts.push_back(word.Text);
        return texts;
    };
    auto has = [](const std::vector<QString>& texts, const char* text) {
        return std::find(texts.begin(), texts.end(), QLatin1String(text)) != texts.end();
    };
    std::vector<QString> texts = words();
    EXPECT_TRUE(has(texts, "0101"));
    EXPECT_TRUE(has(texts, "0808"));
    EXPECT_TRUE(has(texts, "+1"));
    EXPECT_TRUE(has(texts, "1:"));  // "Page 1 of 1: row 1, column 1"

    // Without the numbers layer, neither hex numbers nor elevation labels.
    settings.Layers.Numbers = false;
    ASSERT_EQ(ExportBattlefieldPdf(pdf.toStdString(), bf, settings, QString()), "");
    texts = words();
    EXPECT_FALSE(has(texts, "0101"));
    EXPECT_FALSE(has(texts, "+1"));
}

TEST(PrintPdf, AFailedExportLeavesNoFileAndKeepsTheOldOne) {
    Battlefield bf = TestBattlefield();
    TwoByTwoBattlefield(bf);
    QTemporaryDir folder;
    const QString old = folder.filePath(QStringLiteral("old.pdf"));
    WriteAll(old.toStdString(), "older file");
    PaperSettings settings;
    settings.HexSizeMm = 61;
    EXPECT_EQ(ExportBattlefieldPdf(old.toStdString(), bf, settings, QString()),
              "The hex size must be from 10 mm to 60 mm.");
    EXPECT_EQ(ReadAll(old.toStdString()), "older file");

    // An empty battlefield draws nothing and replaces nothing.
    settings.HexSizeMm = 25.4;
    Battlefield empty;
    EXPECT_FALSE(ExportBattlefieldPdf(old.toStdString(), empty, settings, QString()).empty());
    EXPECT_EQ(ReadAll(old.toStdString()), "older file");

    const QString missing = folder.filePath(QStringLiteral("missing/new.pdf"));
    const std::string problem = ExportBattlefieldPdf(missing.toStdString(), bf, settings, QString());
    EXPECT_EQ(problem.rfind("Could not save '" + missing.toStdString() + "'", 0), 0u) << problem;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("old.pdf")});
}

TEST(PrintPdf, CommandLineRefusesBadPaperOptionsAsUsageErrors) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("cli.pdf"));
    const QString map = QStringLiteral(SKIRMARK_SOURCE_DIR "/examples/maps/Riverford.map");
    struct Case {
        const char* HexSize;
        const char* Paper;
        const char* Overlap;
        int Status;
    };
    const Case cases[] = {
        {"9", "A4", "10", ExitUsage},     {"60.5", "A4", "10", ExitUsage}, {"big", "A4", "10", ExitUsage},
        {"25.4", "B5", "10", ExitUsage},  {"25.4", "A4", "-1", ExitUsage}, {"25.4", "A4", "x", ExitUsage},
        {"12", "Legal", "0", 0},
    };
    for (const Case& c : cases) {
        QFile::remove(pdf);
        EXPECT_EQ(RunExportPdf(pdf, QString::fromLatin1(c.HexSize), QString::fromLatin1(c.Paper), true,
                               QString::fromLatin1(c.Overlap), map),
                  c.Status)
            << c.HexSize << " " << c.Paper << " " << c.Overlap;
        EXPECT_EQ(QFile::exists(pdf), c.Status == 0);
    }
    const std::vector<QString> sizes = PdfPageSizes(pdf, PdfPageCount(pdf));
    ASSERT_FALSE(sizes.empty());
    // Legal, turned to landscape.
    EXPECT_TRUE(sizes.front().startsWith(QLatin1String("1008 x 612"))) << qPrintable(sizes.front());
}

// Terrain and object pictures are embedded at 300 dpi or finer, whatever the hex size.
TEST(PrintPdf, PicturesAtThreeHundredDpiOrFiner) {
    QTemporaryDir folder;
    const QString map = QStringLiteral(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn");
    for (const char* size : {"10", "25.4", "60"}) {
        const QString pdf = folder.filePath(QStringLiteral("pictures.pdf"));
        ASSERT_EQ(RunExportPdf(pdf, QString::fromLatin1(size), QStringLiteral("A4"), false, QStringLiteral("10"), map), 0);
        const QStringList lines =
            RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GT(lines.size(), 2) << size;  // the heading, its rule and at least one picture
        for (qsizetype i = 2; i < lines.size(); ++i) {
            // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
            const QStringList fields = lines[i].simplified().split(QLatin1Char(' '));
            ASSERT_GE(fields.size(), 14) << qPrintable(lines[i]);
            EXPECT_GE(fields[12].toInt(), 300) << size << ": " << qPrintable(lines[i]);
            EXPECT_GE(fields[13].toInt(), 300) << size << ": " << qPrintable(lines[i]);
        }
    }
}

// Crop marks stand in the band around the map, in line with the middle of
// each overlap, only where the page joins another.
TEST(PrintPdf, CropMarksAtTheJoinsOnly) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("marks.pdf"));
    const QString map = QStringLiteral(SKIRMARK_SOURCE_DIR "/examples/maps/Riverford.map");
    // 15 x 17 hexes of an inch on A4 portrait: two pages across, two down.
    ASSERT_EQ(RunExportPdf(pdf, QStringLiteral("25.4"), QStringLiteral("A4"), false, QStringLiteral("10"), map), 0);
    ASSERT_EQ(PdfPageCount(pdf), 4);
    const int dpi = 150;
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         pdf, folder.filePath(QStringLiteral("page"))});
    const QImage page(folder.filePath(QStringLiteral("page-1.pgm")));
    ASSERT_FALSE(page.isNull());
    auto px = [&](double mm) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); };
    // Whether a line darkens the pixels from (x0, y0) to (x1, y1) mm (one of them a constant).
    auto marked = [&](double x0, double y0, double x1, double y1) {
        int dark = 0, all = 0;
        for (int x = px(x0) - 1; x <= px(x1) + 1; ++x)
            for (int y = px(y0) - 1; y <= px(y1) + 1; ++y) {
                ++all;
                dark += qGray(page.pixel(x, y)) < 96 ? 1 : 0;
            }
        return dark * 6 > all;  // a line of about a third of the box's width
    };
    const double inset = PdfMarginMm + MarkBandMm;  // the map's top-left corner on the paper
    const double cellRight = 210 - inset, cellBottom = 297 - PdfMarginMm - MarkBandMm - InfoLineMm;
    const double join = cellRight - 5, joinDown = cellBottom - 5;  // the middle of the 10 mm overlap
    EXPECT_TRUE(marked(join, inset - 4, join, inset - 1));                // above the map, at the join on the right
    EXPECT_TRUE(marked(join, cellBottom + 1, join, cellBottom + 4));      // and below it
    EXPECT_TRUE(marked(inset - 4, joinDown, inset - 1, joinDown));        // left of the map, at the join below
    EXPECT_TRUE(marked(cellRight + 1, joinDown, cellRight + 4, joinDown));  // and right of it
    EXPECT_FALSE(marked(join - 3, inset - 4, join - 3, inset - 1));     // in line with the join only
    // No join on the left or at the top of the first page.
    EXPECT_FALSE(marked(inset + 5, inset - 4, inset + 5, inset - 1));
    EXPECT_FALSE(marked(inset - 4, inset + 5, inset - 1, inset + 5));
}

namespace {

// A main window whose paper settings, file dialog and print preview are scripted.
class PrintingMap : public frmMap {
public:
    PaperSettings Paper;
    std::string Path;
    QString PrintTo;
    std::vector<std::string> Messages;
    int Shown = 0;
    int Previews = 0;
    int FilesChosen = 0;
    DisplayLayers SeenLayers;

    std::optional<std::string> ChooseFile(const FileDialogOptions&) override {
        ++FilesChosen;
        return Path;
    }
    MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons) override {
        Messages.push_back(text);
        return MessageAnswer::Ok;
    }
    void ShowProgressBar() override {
        ++Shown;
        frmMap::ShowProgressBar();
    }

protected:
    bool ChoosePaperSettings(const QString&, bool, PaperSettings& settings) override {
        settings = Paper;
        return true;
    }
    // Prints into a PDF file, as the preview's Print button would.
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
        ++Previews;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintTo);
        paint(printer);
    }
};

}  // namespace

TEST(PrintWindow, PrintAndExportPdfFromTheFileMenu) {
    PrintingMap window;
    SetTestUi(&window.Ui());
    QAction* print = window.MenuItem(QStringLiteral("mnuFilePrint"));
    QAction* exportPdf = window.MenuItem(QStringLiteral("mnuFileExportPdf"));
    ASSERT_NE(print, nullptr);
    ASSERT_NE(exportPdf, nullptr);
    EXPECT_EQ(print->text(), QStringLiteral("&Print..."));
    EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(exportPdf->text(), QStringLiteral("Export P&DF..."));
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(exportPdf->isEnabled());

    OpenScenario(window.Map(), window.Ui(), std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps/Riverford.map", TestLoadSettings());
    ASSERT_GT(window.Map().HexCount(), 0);
    EXPECT_TRUE(print->isEnabled());
    EXPECT_TRUE(exportPdf->isEnabled());

    QTemporaryDir folder;
    window.Paper.HexSizeMm = 15;
    window.Path = folder.filePath(QStringLiteral("Riverford.pdf")).toStdString();
    // The Display toggles hold: the numbers are hidden in the window.
    const DisplayLayers before = ShownLayers();
    ShownLayers().Numbers = false;
    const int shownBefore = window.Shown;
    exportPdf->trigger();
    EXPECT_TRUE(window.Messages.empty());
    EXPECT_GE(window.Shown - shownBefore, 1);
    const QString pdf = QString::fromStdString(window.Path);
    ASSERT_GE(PdfPageCount(pdf), 1);
    for (const PdfPage& page : PdfWords(pdf))
        for (const Word& word : page) EXPECT_NE(word.Text, QStringLiteral("0101"));
    ShownLayers() = before;

    window.PrintTo = folder.filePath(QStringLiteral("printed.pdf"));
    window.Paper.HexSizeMm = 25.4;
    print->trigger();
    EXPECT_TRUE(window.Messages.empty());
    EXPECT_EQ(PdfPageCount(window.PrintTo), 4);  // 15 x 17 hexes of an inch on A4
    bool numbered = false;
    const std::vector<PdfPage> printed = PdfWords(window.PrintTo);
    ASSERT_FALSE(printed.empty());
    for (const Word& word : printed.front()) numbered = numbered || word.Text == QLatin1String("0101");
    EXPECT_TRUE(numbered);

    // A place that cannot be written: the reason in a message box.
    window.Path = folder.filePath(QStringLiteral("missing/Riverford.pdf")).toStdString();
    exportPdf->trigger();
    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0].rfind("Could not save '" + window.Path + "'", 0), 0u);
    SetTestUi(nullptr);
}

TEST(PrintWindow, NoBattlefieldIsSaidBeforeAnyDialog) {
    // After a load that failed the items stay enabled, with nothing to print:
    // the message comes at once, and no empty preview or file dialog follows.
    PrintingMap window;
    SetTestUi(&window.Ui());
    ResetBattlefield(window.Map(), window.Ui());
    window.mnuFilePrint_Click();
    window.mnuFileExportPdf_Click();
    EXPECT_EQ(window.Previews, 0);
    EXPECT_EQ(window.FilesChosen, 0);
    EXPECT_EQ(window.Messages, (std::vector<std::string>{"There is no battlefield to print.",
                                                          "There is no battlefield to print."}));
    SetTestUi(nullptr);
}
