// The command line as texts for the option parser, and the bytes behind them.
//
// File names on Linux are bytes. The toolkit reads each argument in the
// system's encoding (UTF-8), which turns bytes outside it (a name from an older
// Latin-1 system, for one) into replacement characters, and the file can no
// longer be found. Such an argument is read byte for byte instead, and its
// bytes are kept, so that a path given on the command line always names the
// file that was given.
#include "CommandLine.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "UserInterface.h"
#include "basMap.h"

#include <QtCore/QFile>
#include <QtCore/QHash>

#include <cstdio>

namespace {

QHash<QString, QByteArray>& RawArguments() {
    static QHash<QString, QByteArray> raw;
    return raw;
}

}  // namespace

QStringList DecodeArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        QString text = QString::fromLocal8Bit(bytes);
        if (text.toLocal8Bit() != bytes) {
            text = QString::fromLatin1(bytes);
            RawArguments().insert(text, bytes);
        }
        arguments << text;
    }
    return arguments;
}

std::string ArgumentBytes(const QString& argument) {
    const auto raw = RawArguments().constFind(argument);
    if (raw != RawArguments().cend()) return raw->toStdString();
    return QFile::encodeName(argument).toStdString();
}

bool OpenBattlefieldArgument(const QString& file, const char* purpose) {
    OpenScenario(basMap(), MainWindow(), ArgumentBytes(file), LoadSettings{DisplayLoadStages(nullptr), {}});
    if (basMap().TotalWidth > 0 && basMap().TotalHeight > 0) return true;
    std::fprintf(stderr, "skirmark: '%s' gave no battlefield to %s\n", qPrintable(file), purpose);
    return false;
}
