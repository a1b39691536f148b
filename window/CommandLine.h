#pragma once
// The headless commands of the command line. Each returns the exit status.
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <string>

// The program's arguments as texts; an argument that is not valid in the
// system's encoding is read byte for byte and its bytes are kept.
QStringList DecodeArguments(int argc, char* argv[]);
// The bytes of a path given on the command line, as the file system needs them.
std::string ArgumentBytes(const QString& argument);

// --check FILE...: load each file alone, print every message box.
int RunCheck(const QStringList& files);
// --build AxD --output OUT.scn AREA...
int RunBuild(const QString& size, const QString& output, const QStringList& areas);
// --roll EXPR
int RunRoll(const QString& expression);
// --export-image OUT.png [--zoom LEVEL] FILE
int RunExportImage(const QString& output, int zoomLevel, const QString& file);
// --export-image OUT.png --size N FILE: the whole battlefield within N x N pixels
int RunExportThumbnail(const QString& output, int size, const QString& file);
// --export-pdf OUT.pdf [--hex-size MM] [--paper A4|A3|Letter|Legal] [--landscape] [--overlap MM] FILE
int RunExportPdf(const QString& output, const QString& hexSize, const QString& paper, bool landscape,
                 const QString& overlap, const QString& file);
// --rules R.json and --facing F of --measure and --path, each when given.
struct RulesArguments {
    std::optional<QString> RulesFile;
    std::optional<QString> Facing;
    bool Given() const { return RulesFile || Facing; }
};
// --measure FROM TO FILE [--rules R.json] [--facing F]: with either option,
// the sight verdict and the arc follow the three lines.
int RunMeasure(const QString& from, const QString& to, const QString& file, const RulesArguments& rules = {});
// --path FROM TO FILE [--rules R.json] [--facing F]: the cheapest move.
int RunPath(const QString& from, const QString& to, const QString& file, const RulesArguments& rules);
// --record GAME.skg: the steps of a game, one a line
int RunRecord(const QString& file);
// --replay GAME.skg [--step N] -o OUT.scn: the battlefield after step N (empty: the last)
int RunReplay(const QString& file, const QString& step, const QString& output);

// Opens FILE as Open Scenario would, through the user interface in place.
// When it gives no battlefield, says so on the error stream ("'FILE' gave no
// battlefield to PURPOSE") and returns false.
bool OpenBattlefieldArgument(const QString& file, const char* purpose);

inline constexpr int ExitUsage = 64;
// The largest preview --size draws.
inline constexpr int MaxThumbnailSize = 4096;
