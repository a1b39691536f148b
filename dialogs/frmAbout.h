#pragma once
// The About box: the program's name, version and build date under a
// picture, and a button that opens ReadMe.txt from the program's folder in
// the system's viewer for plain-text files. Modal, owned by the main window.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// How the read-me is opened: the viewer program and its one argument, the
// full path of ReadMe.txt. Started as a program, never through a shell, so a
// path with spaces or quotes stays one argument.
struct ViewerCommand {
    QString Program;
    QString ReadMePath;
    // The command line as text: the program, a space and the read-me's path.
    QString CommandLine() const { return Program + QLatin1Char(' ') + ReadMePath; }
};

// The viewer command for the ReadMe.txt in programFolder, or nothing when
// that file is missing or the desktop's opener (xdg-open) is not on the PATH.
std::optional<ViewerCommand> PrepareViewerCommand(const QString& programFolder);

class frmAbout : public QDialog {
    Q_OBJECT

public:
    // Starts a program with its arguments; false when it could not start.
    using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

    // programFolder: where ReadMe.txt is looked for (the program's own folder
    // when empty). starter: how the viewer is started (QProcess::startDetached
    // when empty).
    explicit frmAbout(QWidget* owner, const QString& programFolder = {}, ProgramStarter starter = {});

    // The viewer command kept with the View button; empty until it was built.
    QString ViewerCommandLine() const { return viewer_ ? viewer_->CommandLine() : QString(); }
    const std::optional<ViewerCommand>& Viewer() const { return viewer_; }

    // Outer height of the window in twips (frame and caption included).
    static constexpr int WindowHeightTwips = 4656;

private:
    void LayOut();
    void cmdViewReadMe_Click();

    QLabel* imgGraphic_ = nullptr;
    QLabel* lblProgramNameAndVersion_ = nullptr;
    QLabel* lblProgramBuildDate_ = nullptr;
    QPushButton* cmdViewReadMe_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    std::optional<ViewerCommand> viewer_;
    ProgramStarter starter_;
};
