// File > Print and File > Export PDF: the battlefield on paper at the table's
// hex size, with the layers the window shows.
#include "DisplayLayers.h"
#include "PrintBattlefield.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmPaper.h"
#include "PrintablePaper.h"

#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>

#include <map>
#include <utility>

namespace {

// The settings last chosen, offered again for the rest of the session.
PaperSettings& LastPaperSettings() {
    static PaperSettings settings;
    return settings;
}

}  // namespace

QSizeF PrinterPrintableArea(QPageSize::PageSizeId paper, bool landscape) {
    // Asked of a printer set up as Print sets it up, once for each paper.
    static std::map<std::pair<int, bool>, QSizeF> known;
    const auto key = std::make_pair(static_cast<int>(paper), landscape);
    if (const auto it = known.find(key); it != known.end()) return it->second;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QSizeF area = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    known.emplace(key, area);
    return area;
}

bool frmMap::ChoosePaperSettings(const QString& title, bool toPrinter, PaperSettings& settings) {
    // The paper is asked for the printer too: its preview starts with it.
    frmPaper dialog(title, settings, true, this);
    dialog.ShowPages(Map(), toPrinter ? PrintableArea(PrinterPrintableArea) : PrintableArea(PdfPrintableArea));
    const bool wasBusy = busy_;
    if (wasBusy) SetPointer(PointerShape::Map);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (wasBusy) SetPointer(PointerShape::Busy);
    if (accepted) settings = dialog.Settings();
    return accepted;
}

void frmMap::ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    preview.setWindowTitle(tr("Print"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) { paint(*target); });
    preview.exec();
}

bool frmMap::BattlefieldToPrint(const char* title) {
    // Said before any dialog, not after the paper, the printer and the file
    // were chosen for nothing.
    if (Map().TotalWidth > 0 && Map().TotalHeight > 0) return true;
    ShowMessage(tr(title).toStdString(), tr("There is no battlefield to print.").toStdString(),
                MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

void frmMap::RunShowingProgress(const char* strTitle, const char* strStatus,
                                const std::function<std::string(const std::function<void(int, int)>&)>& work) {
    SetPointer(PointerShape::Busy);
    SetStatus(tr(strStatus).toStdString());
    bool shown = false;
    const std::string problem = work([&](int done, int inAll) {
        if (!shown) {
            SetProgressBarMinAndMax(0, static_cast<float>(inAll));  // shows the bar
            shown = true;
        }
        SetProgressBarValue(static_cast<float>(done));
    });
    if (shown) HideProgressBar();
    SetStatus("");
    SetPointer(PointerShape::Map);
    if (!problem.empty())
        ShowMessage(tr(strTitle).toStdString(), problem, MessageIcon::Exclamation, MessageButtons::Ok);
}

void frmMap::mnuFilePrint_Click() {
    if (!BattlefieldToPrint(QT_TR_NOOP("Print"))) return;
    PaperSettings settings = LastPaperSettings();
    if (!ChoosePaperSettings(tr("Print"), true, settings)) return;
    LastPaperSettings() = settings;
    settings.Layers = ShownLayers();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(PrintedName(Map()));
    printer.setPageSize(QPageSize(settings.Paper));
    printer.setPageOrientation(settings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The preview draws the pages whenever the paper or the printer changes,
    // and once more to print them: each time the progress bar follows the pages.
    ShowPrintPreview(printer, [&](QPrinter& target) {
        RunShowingProgress(QT_TR_NOOP("Print"), QT_TR_NOOP("Printing..."), [&](const PaperProgress& progress) {
            return PrintBattlefield(target, Map(), settings, PrintedName(Map()), progress);
        });
    });
}

void frmMap::mnuFileExportPdf_Click() {
    if (!BattlefieldToPrint(QT_TR_NOOP("Export PDF"))) return;
    Battlefield& m = Map();
    PaperSettings settings = LastPaperSettings();
    if (!ChoosePaperSettings(tr("Export PDF"), false, settings)) return;
    LastPaperSettings() = settings;
    settings.Layers = ShownLayers();
    const QString name = PrintedName(m);
    const std::optional<std::string> path =
        ChooseExportFile(QT_TR_NOOP("Export PDF"), QT_TR_NOOP("PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*"), ".pdf");
    if (!path) return;
    RunShowingProgress(QT_TR_NOOP("Export PDF"), QT_TR_NOOP("Exporting PDF..."), [&](const PaperProgress& progress) {
        return ExportBattlefieldPdf(*path, m, settings, name, progress);
    });
}
