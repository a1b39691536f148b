// The PDF export draws its pages on every worker thread into PDFs of their
// own and writes them to the file in order: the pages look exactly as Qt's
// one writer draws them, on one thread as on many; a battlefield of more
// pages than can be exported is refused with its count before anything is drawn.
#include "ScopedRecording.h"
#include "LoadPipeline.h"
#include "ParallelWork.h"
#include "PdfAssembly.h"
#include "PrintBattlefield.h"
#include "RecordingUserInterface.h"
#include "TestLoad.h"
#include "TestSupport.h"
#include "basMap.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPdfWriter>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {

// The pages of a PDF as poppler draws them, at dpi.
std::vector<QImage> Rendered(const QString& pdf, int dpi, const QString& prefix) {
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, prefix});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed (poppler-utils installed?)";
        return {};
    }
    std::vector<QImage> pages;
    const QFileInfo base(prefix);
    const QStringList files = QDir(base.path()).entryList({base.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files) pages.push_back(QImage(base.path() + QLatin1Char('/') + file));
    return pages;
}

// The words of a PDF with their boxes, as poppler finds them.
std::string Words(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed (poppler-utils installed?)";
        return {};
    }
    std::string words;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (line.contains("<word")) words += line.trimmed().toStdString() + "\n";
    return words;
}

// The same pages drawn by Qt's one PDF writer, all on this thread.
std::string OneWriterPdf(const QString& path, const Battlefield& m, const PaperSettings& settings, const QString& scenario) {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(settings.Paper), settings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(PdfMarginMm, PdfMarginMm, PdfMarginMm, PdfMarginMm), QPageLayout::Millimeter));
    return PrintBattlefield(writer, m, settings, scenario);
}

struct LookCase {
    const char* File;
    double HexSize;
    QPageSize::PageSizeId Paper;
    bool Landscape;
};

TEST(PdfPages, PagesLookExactlyAsQtsOneWriterDrawsThem) {
    Battlefield bf = TestBattlefield();
    const LookCase cases[] = {
        {"examples/scenarios/Crossing.scn", 25.4, QPageSize::A4, false},  // pictures, objects, elevation labels
        {"examples/scenarios/TwinWorlds.scn", 12, QPageSize::A3, true},
        {"examples/maps/Riverford.map", 60, QPageSize::Letter, false},
    };
    ScopedRecordingUserInterface ui;
    QTemporaryDir dir;
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.File);
        OpenScenario(bf, ui, std::string(SKIRMARK_SOURCE_DIR "/") + c.File, TestLoadSettings());
        const Battlefield& m = bf;
        ASSERT_GT(m.HexCount(), 0);
        PaperSettings settings;
        settings.HexSizeMm = c.HexSize;
        settings.Paper = c.Paper;
        settings.Landscape = c.Landscape;
        const QString streamed = dir.filePath(QStringLiteral("streamed.pdf"));
        const QString reference = dir.filePath(QStringLiteral("reference.pdf"));
        int pagesSeen = 0, inAll = 0;
        ASSERT_EQ(ExportBattlefieldPdf(streamed.toStdString(), m, settings, QStringLiteral("Look"),
                                       [&](int done, int all) {
                                           EXPECT_EQ(done, pagesSeen + 1);  // in order, one by one
                                           pagesSeen = done;
                                           inAll = all;
                                       }),
                  "");
        ASSERT_EQ(OneWriterPdf(reference, m, settings, QStringLiteral("Look")), "");
        const std::vector<QImage> mine = Rendered(streamed, 40, dir.filePath(QStringLiteral("s")));
        const std::vector<QImage> theirs = Rendered(reference, 40, dir.filePath(QStringLiteral("r")));
        ASSERT_EQ(mine.size(), theirs.size());
        EXPECT_EQ(static_cast<int>(mine.size()), inAll);
        EXPECT_EQ(pagesSeen, inAll);
        for (std::size_t p = 0; p < mine.size(); ++p) EXPECT_TRUE(mine[p] == theirs[p]) << "page " << p + 1;
        // The labels and the pages' lines are text, where the one writer puts them.
        const std::string words = Words(streamed);
        EXPECT_NE(words.find(">Look<"), std::string::npos);
        EXPECT_EQ(words, Words(reference));
        for (const QString& f : QDir(dir.path()).entryList({QStringLiteral("*.png")})) QFile::remove(dir.filePath(f));
    }
}

// The file without its creation date, which names the second it was made.
std::string WithoutDate(std::string pdf) {
    return std::regex_replace(pdf, std::regex("/CreationDate \\([^)]*\\)"), "/CreationDate ()");
}

TEST(PdfPages, TheSameFileOnOneThreadAsOnMany) {
    Battlefield bf = TestBattlefield();
    ScopedRecordingUserInterface ui;
    OpenScenario(bf, ui, SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn", TestLoadSettings());
    QTemporaryDir dir;
    PaperSettings settings;
    settings.HexSizeMm = 20;
    const int threads = WorkerThreads();
    std::string files[2];
    std::string many;  // the file as written on many threads
    for (int k = 0; k < 2; ++k) {
        SetWorkerThreads(k == 0 ? 1 : std::max(4, threads));
        SpreadSmallWork(k == 1);
        const std::string path = dir.filePath(QStringLiteral("t%1.pdf").arg(k)).toStdString();
        ASSERT_EQ(ExportBattlefieldPdf(path, bf, settings, QStringLiteral("Threads")), "");
        many = ReadAll(path);
        files[k] = WithoutDate(many);
    }
    SetWorkerThreads(threads);
    SpreadSmallWork(false);
    EXPECT_TRUE(files[0] == files[1]);
    // Each picture is in the file once, however many pages show it (their
    // masks may be alike: every terrain picture has the hex's shape).
    PdfObjects objects;
    ASSERT_TRUE(ReadPdfObjects(many, objects));
    std::set<std::string> images;
    int imageObjects = 0;
    for (const auto& [n, object] : objects.Objects) {
        const std::size_t stream = object.find("stream");
        if (object.find("/Subtype /Image") == std::string_view::npos || stream == std::string_view::npos ||
            object.find("/DeviceRGB") == std::string_view::npos)
            continue;
        ++imageObjects;
        images.insert(std::string(object.substr(stream)));
    }
    EXPECT_GT(imageObjects, 0);
    EXPECT_EQ(static_cast<int>(images.size()), imageObjects) << images.size() << " of " << imageObjects;
    // So is each font, its glyphs shared by all pages (each page's writer
    // names its subset anew).
    std::multiset<std::string> fonts;
    for (const auto& [n, object] : objects.Objects) {
        const std::size_t name = object.find("/FontName /");
        if (object.find("/Type /FontDescriptor") == std::string_view::npos || name == std::string_view::npos) continue;
        const std::string_view rest = object.substr(name + 11);
        const std::string_view face = rest.substr(0, rest.find_first_of(" \n"));
        fonts.insert(std::string(face.substr(face.find('+') + 1)));
    }
    EXPECT_FALSE(fonts.empty());
    for (const std::string& font : fonts) EXPECT_EQ(fonts.count(font), 1u) << font;
}

struct LimitCase {
    int Across, Down;  // areas of 99 x 99 hexes
    double HexSize;
    QPageSize::PageSizeId Paper;
    const char* Refusal;  // empty: exported
};

TEST(PdfPages, MoreThanFiveThousandPagesAreRefusedWithTheirCountBeforeAnythingIsDrawn) {
    Battlefield bf = TestBattlefield();
    const LimitCase cases[] = {
        {25, 25, 25.4, QPageSize::A4,
         "The battlefield takes 74778 pages at 25.4 mm on A4; at most 5000 pages can be printed or exported at once."},
        {25, 25, 10, QPageSize::A3,
         "The battlefield takes 5330 pages at 10 mm on A3; at most 5000 pages can be printed or exported at once."},
        {1, 1, 10, QPageSize::A3, ""},
    };
    QTemporaryDir dir;
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.Refusal);
        EmptyBattlefield(bf, c.Across, c.Down, 99, 99, "normal");
        PaperSettings settings;
        settings.HexSizeMm = c.HexSize;
        settings.Paper = c.Paper;
        settings.Layers.Terrain = false;
        const std::string path = dir.filePath(QStringLiteral("limit.pdf")).toStdString();
        int drawn = 0;
        const std::string problem = ExportBattlefieldPdf(path, bf, settings, {}, [&](int, int) { ++drawn; });
        EXPECT_EQ(problem, c.Refusal);
        EXPECT_EQ(std::filesystem::exists(path), *c.Refusal == 0);
        if (*c.Refusal) {
            EXPECT_EQ(drawn, 0);
            // Printing counts the same way.
            QBuffer nowhere;
            QPdfWriter writer(&nowhere);
            writer.setPageLayout(QPageLayout(QPageSize(c.Paper), QPageLayout::Portrait,
                                             QMarginsF(PdfMarginMm, PdfMarginMm, PdfMarginMm, PdfMarginMm), QPageLayout::Millimeter));
            EXPECT_EQ(PrintBattlefield(writer, bf, settings, {}), c.Refusal);
        }
        std::filesystem::remove(path);
    }
}

TEST(PdfPages, WhatIsNotAPdfOfTheWritersShapeIsNotRead) {
    const char* cases[] = {"", "%PDF-1.4\n", "startxref\n5\n%%EOF", "%PDF-1.4\nxref\n0 1\n0000000000 65535 f \ntrailer\n<< >>\nstartxref\n9\n%%EOF\n",
                           "1 0 obj\n<<>>\nendobj\nxref\n0 2\n0000000000 65535 f \n0000000099 00000 n \ntrailer\n<< /Root 1 0 R >>\nstartxref\n21\n%%EOF\n"};
    for (const char* text : cases) {
        PdfObjects objects;
        EXPECT_FALSE(ReadPdfObjects(text, objects)) << text;
    }
}

}  // namespace
