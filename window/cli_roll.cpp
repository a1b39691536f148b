// --roll EXPR: the line the dice roller would log, without a window.
#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "RollDice.h"

#include <cstdio>

int RunRoll(const QString& expression) {
    const DiceRollResult result = RollDiceLine(expression.toStdString());
    // The line may repeat what was given.
    std::printf("%s\n", EscapeControls(result.Line).c_str());
    std::fflush(stdout);
    return result.Rolled ? ExitSuccess : ExitRecordFaults;
}
