#include "ConsoleUserInterface.h"

std::string ConsoleUserInterface::OneLine(const std::string& title, const std::string& text) {
    std::string line = title + ": ";
    bool inBreak = false;
    for (char ch : text) {
        if (ch == '\r' || ch == '\n') {
            if (!inBreak) line += ' ';
            inBreak = true;
        } else {
            line += ch;
            inBreak = false;
        }
    }
    return line;
}

MessageAnswer ConsoleUserInterface::ShowMessage(const std::string& strTitle, const std::string& strText,
                                                MessageIcon icon, MessageButtons buttons) {
    messages_.push_back({strTitle, strText, icon, buttons});
    out_ << OneLine(strTitle, strText) << '\n';
    out_.flush();
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : QuestionAnswer;
}
