// Grabs the program's window in the states its metainfo shows, each from an
// example file: the battlefield of a scenario, a measurement across it, and
// the map-sheet editor with its palette. Any message box the window would
// show ends the run with the message instead.
//
//   skirmark-screenshots EXAMPLES_FOLDER OUTPUT_FOLDER
#include "LoadStages.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "assets_init.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

class ScreenshotWindow : public frmMap {
public:
    MessageAnswer ShowMessage(const std::string& strTitle, const std::string& strText, MessageIcon,
                              MessageButtons) override {
        std::fprintf(stderr, "skirmark-screenshots: %s: %s\n", strTitle.c_str(), strText.c_str());
        std::exit(1);
    }
};

// A drag with the middle button from one hex's centre to another's, held.
void Measure(frmMap& window, HexCoord from, HexCoord to) {
    const Battlefield& m = window.Map();
    const ZoomGeometry g = GeometryForLevel(m, m.ZoomLevel);
    auto at = [&](HexCoord hex, Qt::MouseButton button) {
        const TwipRect square = HexSquare(g, hex.X, hex.Y);
        MapMouseEvent event;
        event.Button = button;
        event.Buttons = Qt::MiddleButton;
        event.X = static_cast<double>(square.Left + square.Width / 2);
        event.Y = static_cast<double>(square.Top + square.Height / 2);
        return event;
    };
    window.picMap_MouseDown(at(from, Qt::MiddleButton));
    window.picMap_MouseMove(at(to, Qt::NoButton));
}

struct Shot {
    const char* Name;
    const char* File;  // below the examples folder
    std::function<void(frmMap&)> Prepare;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skirmark-screenshots EXAMPLES_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    InitAssets();
    InstallFileSystemReader();
    const QDir examples(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(output.path())) {
        std::fprintf(stderr, "skirmark-screenshots: cannot make %s\n", argv[2]);
        return 1;
    }
    const Shot shots[] = {
        {"battlefield", "scenarios/Crossing.scn", [](frmMap&) {}},
        {"measure", "scenarios/Crossing.scn", [](frmMap& window) { Measure(window, {3, 4}, {9, 9}); }},
        {"map-editor", "maps/Riverford.map",
         [](frmMap& window) { window.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"))->trigger(); }},
    };
    for (const Shot& shot : shots) {
        ScreenshotWindow window;
        window.setGeometry(0, 0, 960, 1080);
        window.show();
        QApplication::processEvents();
        if (!window.OpenInNewDocument(examples.filePath(QString::fromLatin1(shot.File)).toStdString())) {
            std::fprintf(stderr, "skirmark-screenshots: %s did not open\n", shot.File);
            return 1;
        }
        QApplication::processEvents();
        shot.Prepare(window);
        QApplication::processEvents();
        const QString file = output.filePath(QString::fromLatin1(shot.Name) + QStringLiteral(".png"));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "skirmark-screenshots: cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
