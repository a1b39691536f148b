#pragma once
// What the map's place shows while no battlefield is open: the ways to begin
// (the recent scenarios, New Map Sheet, Create Battlefield, Open Scenario, the
// example scenarios and map sheets, the user guide), one button each. It fills
// the map frame it is made in and follows the frame's size.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>

class QAction;
class QVBoxLayout;

class StartPage : public QWidget {
    Q_OBJECT

public:
    // What the page offers: the menu items it stands in for, the recent
    // files, the example files and how a file is opened.
    struct Offer {
        QAction* NewMapSheet = nullptr;
        QAction* CreateBattlefield = nullptr;
        QAction* Open = nullptr;
        QAction* UserGuide = nullptr;
        std::function<QStringList()> Recent;
        std::function<QStringList()> Examples;
        std::function<void(const QString& path)> OpenFile;
    };
    StartPage(QWidget* frame, Offer offer);

    // Rebuilds the buttons from the lists as they are now.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddHeading(const QString& text);
    void AddButton(const QString& text, const QString& name, const QString& tip, std::function<void()> press);

    Offer offer_;
    QWidget* content_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
};

// The example scenarios and map sheets shipped with the program: in the
// examples folder beside the read-me once installed, or in the source tree
// the build lies in; scenarios first, each list by name.
QStringList ExampleFiles(const QString& programFolder);
