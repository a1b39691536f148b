/*
 * Turns the text options of a PDF export into paper settings, loads the battlefield and writes it
 * out. The options are checked one after another and the first bad one returns ExitUsage, before
 * the scenario is read. Load messages go to the standard output and problems to the error stream.
 * A load that did not fail hands its status on through a successful export, so faults reported on
 * the way still reach the caller.
 */
#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "LoadPipeline.h"
#include "PrintBattlefield.h"
#include "basMap.h"

#include <QtCore/QtGlobal>

#include <cstdio>
#include <optional>
#include <iostream>

namespace {

// A length in millimetres, or nothing when the text is not a number.
std::optional<double> Millimetres(const QString& text) {
    bool ok = false;
    // The whole trimmed text must be a number: " 12.5 " gives 12.5, while "12mm" gives nothing.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

// Checks the paper options, then loads FILE as Open Scenario would and prints
// the whole battlefield with every layer on into the PDF file.
int RunExportPdf(const QString& output, const QString& hexSize, const QString& paper, bool landscape,
                 const QString& overlap, const QString& file) {
    PaperSettings settings;
    const std::optional<double> size = Millimetres(hexSize);
    // Text that is no number is judged as -1, so the complaint comes from the same place as for a
    // bad size. HexSizeProblem has to refuse -1, because *size is read below without another
    // check.
    const std::string sizeProblem = size ? HexSizeProblem(*size) : HexSizeProblem(-1);
    if (!sizeProblem.empty()) {
        std::fprintf(stderr, "skirmark: --hex-size %s: %s\n", Quoted(hexSize).c_str(), sizeProblem.c_str());
        return ExitUsage;
    }
    settings.HexSizeMm = *size;
    const std::optional<QPageSize::PageSizeId> chosen = PaperByName(paper);
    if (!chosen) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "--paper %1: the paper must be A4, A3, Letter or Legal."),
                     {Quoted(paper)});
        return ExitUsage;
    }
    settings.Paper = *chosen;
    settings.Landscape = landscape;
    const std::optional<double> margin = Millimetres(overlap);
    // As with the hex size, -1 has to be refused here, since *margin is read once this check is
    // passed.
    const std::string overlapProblem = margin ? OverlapProblem(*margin) : OverlapProblem(-1);
    if (!overlapProblem.empty()) {
        std::fprintf(stderr, "skirmark: --overlap %s: %s\n", Quoted(overlap).c_str(), overlapProblem.c_str());
        return ExitUsage;
    }
    settings.OverlapMm = *margin;

    Battlefield battlefield = StartingBattlefield();
    const int loaded = OpenBattlefieldArgument(battlefield, file, QT_TRANSLATE_NOOP("CommandLine", "export"), &std::cout);
    if (loaded == ExitFailed) return loaded;
    const Battlefield& m = battlefield;
    const std::string problem = ExportBattlefieldPdf(ArgumentBytes(output), m, settings, PrintedName(m));
    if (!problem.empty()) {
        std::fprintf(stderr, "skirmark: %s\n", EscapeControls(problem).c_str());
        return ExitFailed;
    }
    return loaded;
}
