// --join, in the program that skirmark hands it to (skirmark-table): only
// it links the chat client and its TLS libraries.
#include "CommandLine.h"
#include "CommandTable.h"
#include "Translations.h"

#include <array>

namespace {

int Join(int&, char**, const CommandArguments& arguments) {
    if (!arguments.IsSet("jid") || !arguments.IsSet("output") || !arguments.Files.isEmpty()) {
        const CommandLineLanguage language;
        return UsageError(QCoreApplication::translate("CommandLine", "--join needs ROOM, --jid JID and -o OUT.skg"));
    }
    return RunJoin(arguments.Value("join"), arguments.Value("jid"), arguments.Value("server"),
                   arguments.Value("ca-file"), arguments.Value("password-file"), arguments.Value("seconds"),
                   arguments.Value("output"));
}

constexpr std::array kTableCommands = {
    ToolkitCommand{"join", Join},
};

}  // namespace

std::span<const ToolkitCommand> TableCommands() { return kTableCommands; }
