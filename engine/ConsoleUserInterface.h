#pragma once
// Headless user interface for the command line: every message box becomes
// one line "TITLE: TEXT" on the output as it is shown, runs of CR/LF written
// as one space and every other control character as \xHH, so that nothing
// from a file reaches the terminal raw. Questions get a fixed answer.

#include "UserInterface.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct ShownMessage {
    std::string Title;
    std::string Text;
    MessageIcon Icon;
    MessageButtons Buttons;
};

class ConsoleUserInterface : public UserInterface {
public:
    // keepMessages: remember every message for Messages(); the command line
    // keeps none (a check of many files may show millions) and hears each
    // one through OnMessage instead.
    explicit ConsoleUserInterface(std::ostream& out, bool keepMessages = true)
        : out_(out), keepMessages_(keepMessages) {}

    void SetStatus(const std::string&) override {}
    void SetProgressBarMinAndMax(float, float) override {}
    void SetProgressBarValue(float) override {}
    void IncrementProgressBarValue() override {}
    void ShowProgressBar() override {}
    void HideProgressBar() override {}
    MessageAnswer ShowMessage(const std::string& strTitle, const std::string& strText, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }
    void SetPointer(PointerShape) override {}
    void SetCaption(const std::string&) override {}

    // Answer given to Yes/No and Yes/No/Cancel questions.
    MessageAnswer QuestionAnswer = MessageAnswer::No;
    // Called with each message as it is shown.
    std::function<void(const ShownMessage&)> OnMessage;
    const std::vector<ShownMessage>& Messages() const { return messages_; }

    // "TITLE: TEXT" with every run of CR and LF in TEXT as one space, then
    // every control character but tab (U+0000 to U+001F, U+007F to U+009F,
    // and a stray byte 0x80 to 0x9F outside UTF-8) as \xHH.
    static std::string OneLine(const std::string& title, const std::string& text);

private:
    std::ostream& out_;
    bool keepMessages_;
    std::vector<ShownMessage> messages_;
};
