#pragma once
// Headless user interface for the command line: every message box becomes
// one line "TITLE: TEXT" on the output, runs of CR/LF written as one space.
// Questions are answered with a fixed answer.

#include "UserInterface.h"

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
    explicit ConsoleUserInterface(std::ostream& out) : out_(out) {}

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
    void ProcessEvents() override {}
    void SetCaption(const std::string&) override {}

    // Answer given to Yes/No and Yes/No/Cancel questions.
    MessageAnswer QuestionAnswer = MessageAnswer::No;
    const std::vector<ShownMessage>& Messages() const { return messages_; }

    // "TITLE: TEXT" with every run of CR and LF in TEXT as one space.
    static std::string OneLine(const std::string& title, const std::string& text);

private:
    std::ostream& out_;
    std::vector<ShownMessage> messages_;
};
