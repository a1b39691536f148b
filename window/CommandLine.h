#pragma once
// The headless commands of the command line. Each returns the exit status.
//
// What the command line says to people speaks the user's language, as the
// window does: --help, the usage errors and other problems, the load's
// messages (--check's lines and those of every command that loads), and the
// system's reasons after them. What scripts read stays English whatever
// the language: --measure's and --path's lines ("Range:", "Path:",
// "Crosses:", "Cost:", ...), --record's steps, --roll's line, the files
// written, the exit statuses, and the "skirmark: " before each problem. The
// load's messages are graded on their English texts, so a command ends
// with the same status in every language.
#include "MapReader.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <optional>
#include <ostream>
#include <initializer_list>
#include <string>
#include <string_view>

// The program's arguments as texts; an argument that is not valid in the
// system's encoding is read byte for byte and its bytes are kept.
QStringList DecodeArguments(int argc, char* argv[]);
// The bytes of a path given on the command line, as the file system needs them.
std::string ArgumentBytes(const QString& argument);

// Ends the process with status once its standard output and error are
// flushed, without tearing down what the command built: the system frees a
// large battlefield's memory, the toolkit and the files at once, where
// destructors (and a toolkit that sets up its fonts only to let them go)
// take tens of milliseconds. Everything the command wrote is complete by
// then (saves are committed before a command returns). Built with a
// sanitizer, it returns status instead, for the caller to return and the
// process to end as usual, tearing down, so that the checks at exit run.
int EndCommandProcess(int status);

// --check FILE...: load each file alone, print every message box.
int RunCheck(const QStringList& files);
// --build AxD --output OUT.scn AREA...
int RunBuild(const QString& size, const QString& output, const QStringList& areas);
// --roll EXPR
int RunRoll(const QString& expression);
// --export-image OUT.png [--zoom LEVEL] FILE
int RunExportImage(const QString& output, int zoomLevel, const QString& file);
// --export-image OUT.png --size N FILE: the whole battlefield within N x N
// pixels, for file managers' previews; nothing of the load is printed.
int RunExportThumbnail(const QString& output, int size, const QString& file);
// A preview reads only regular files of at most LargestPreviewFile bytes.
// The bounds it sets itself before anything else (LimitPreview): address
// space and processor time, and the same time on the wall clock; past a
// limit the preview ends with ExitFailed.
inline constexpr std::uintmax_t LargestPreviewFile = std::uintmax_t{8} << 20;
inline constexpr unsigned long PreviewMemory = 512ul << 20;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitized build does the same work five times slower (a megabyte of
// faulty records: 2.3 s against 0.45 s): its limit gives it the same margin.
inline constexpr unsigned PreviewSeconds = 30;
#else
inline constexpr unsigned PreviewSeconds = 5;
#endif
void LimitPreview();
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
// --join ROOM --jid JID [--server HOST[:PORT]] [--ca-file CERT]
// [--password-file FILE] [--seconds S] -o OUT.skg: the game of a shared table.
int RunJoin(const QString& room, const QString& jid, const QString& server, const QString& caFile,
            const QString& passwordFile, const QString& seconds, const QString& output);

// The exit status, one rule for every command:
inline constexpr int ExitSuccess = 0;
// The command did its work, but faults in records were reported (hexes
// skipped or defaults used); or a roll was not valid.
inline constexpr int ExitRecordFaults = 1;
// The command could not do its work: a file could not be loaded (the load
// stopped, or it gave no battlefield), memory ran out, or its output could
// not be written.
inline constexpr int ExitFailed = 2;
// The command line was wrong (for --measure also: a hex off the battlefield).
inline constexpr int ExitUsage = 64;

// ARGUMENT as it was given, in single quotes, its control characters
// escaped as the load's messages write them, for the command's messages.
std::string Quoted(const QString& argument);
// TEXT, a text of the command line (marked QT_TRANSLATE_NOOP("CommandLine",
// ...)), in the user's language, its %1, %2, ... filled with ARGS byte for byte.
std::string CommandLineText(const char* text, std::initializer_list<std::string_view> args = {});
// Prints "skirmark: TEXT" on the error output: TEXT, a text of the command
// line (marked QT_TRANSLATE_NOOP("CommandLine", ...)), in the user's
// language, its %1, %2, ... filled with ARGS byte for byte.
void PrintProblem(const char* text, std::initializer_list<std::string_view> args = {});

// Opens FILE into m as Open Scenario would (reading files through files, when
// given), each message of the load printed on messages as one line (nowhere
// when messages is null) and graded as --check grades it. Returns
// ExitSuccess, ExitRecordFaults when faults in records were reported, or,
// when FILE gives no battlefield, ExitFailed after saying so on the error
// output ("'FILE' gave no battlefield to PURPOSE").
int OpenBattlefieldArgument(Battlefield& m, const QString& file, const char* purpose, std::ostream* messages,
                            const MapFileSource& files = {});
// The largest preview --size draws.
inline constexpr int MaxThumbnailSize = 4096;
