// Export Image... and Export PDF... ask before they replace a file, in the
// file dialog itself: No keeps the old file and the dialog open, Yes replaces it.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "LoadPipeline.h"
#include "PaperLayout.h"
#include "TestSupport.h"
#include "frmMap.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <string>

namespace {

// The real file dialog; the paper settings are the first ones offered.
class ExportingWindow : public frmMap {
protected:
    bool ChoosePaperSettings(const QString&, bool, PaperSettings&) override { return true; }
};

struct ReplaceCase {
    const char* MenuItem;
    const char* FileName;
    bool Replace;  // the answer to the dialog's question
};

TEST(ExportReplace, TheFileDialogAsksBeforeAnExportReplacesAFile) {
    const ReplaceCase cases[] = {
        {"mnuFileExportImage", "Riverford.png", false},
        {"mnuFileExportImage", "Riverford.png", true},
        {"mnuFileExportPdf", "Riverford.pdf", false},
        {"mnuFileExportPdf", "Riverford.pdf", true},
    };
    ExportingWindow window;
    SetTestUi(&window.Ui());
    OpenScenario(window.Map(), window.Ui(), SKIRMARK_SOURCE_DIR "/examples/maps/Riverford.map", TestLoadSettings());
    ASSERT_GT(window.Map().HexCount(), 0);
    QTemporaryDir dir;
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.MenuItem << (c.Replace ? ", replaced" : ", kept"));
        const QString path = dir.filePath(QString::fromLatin1(c.FileName));
        WriteAll(path.toStdString(), "an earlier export");
        int questions = 0;
        bool accepting = false;
        QString question;
        QTimer answerer;
        answerer.setInterval(0);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (!box->isVisible()) return;
                ++questions;
                question += box->text() + QStringLiteral("|");
                box->button(c.Replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (!dialog->isVisible()) return;
                if (!accepting) {
                    accepting = true;
                    dialog->selectFile(path);
                    // Accepted from the event loop: the question opens inside.
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                } else if (questions > 0) {
                    // Still open after No: the user gives up.
                    dialog->reject();
                }
            }
        });
        answerer.start();
        window.MenuItem(QString::fromLatin1(c.MenuItem))->trigger();
        answerer.stop();
        EXPECT_EQ(questions, 1) << question.toStdString();
        EXPECT_TRUE(question.contains(QString::fromLatin1(c.FileName))) << question.toStdString();
        const std::string bytes = ReadAll(path.toStdString());
        if (c.Replace)
            EXPECT_NE(bytes, "an earlier export");
        else
            EXPECT_EQ(bytes, "an earlier export");
    }
    SetTestUi(nullptr);
}

}  // namespace
