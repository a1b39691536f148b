// --roll EXPR: the line the dice roller would log, without a window.
#include "CommandLine.h"
#include "RollDice.h"

#include <cstdio>

int RunRoll(const QString& expression) {
    const DiceRollResult result = RollDiceLine(expression.toStdString());
    std::printf("%s\n", result.Line.c_str());
    std::fflush(stdout);
    return result.Rolled ? 0 : 1;
}
