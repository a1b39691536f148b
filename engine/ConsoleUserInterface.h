#pragma once
// Headless user interface for the command line: every message box becomes
// one line "TITLE: TEXT" on the output as it is shown, runs of CR/LF written
// as one space and every other control character as \xHH, so that nothing
// from a file reaches the terminal raw. Questions get a fixed answer.

#include "UserInterface.h"

#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

// Every control character but tab (U+0000 to U+001F, U+007F to U+009F, and
// a stray byte 0x80 to 0x9F outside UTF-8) as \xHH; everything else as it
// is. For text from outside (files, the command line) printed to a terminal.
std::string EscapeControls(const std::string& text);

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
    // The system's reason for a failure (ShowMessageWithDetails) goes to
    // details, the error output unless given.
    explicit ConsoleUserInterface(std::ostream& out, bool keepMessages = true, std::ostream& details = std::cerr)
        : out_(out), details_(details), keepMessages_(keepMessages) {}

    void SetStatus(const std::string&) override {}
    void SetProgressBarMinAndMax(float, float) override {}
    void SetProgressBarValue(float) override {}
    void IncrementProgressBarValue() override {}
    void ShowProgressBar() override {}
    void HideProgressBar() override {}
    MessageAnswer ShowMessage(const std::string& strTitle, const std::string& strText, MessageIcon icon,
                              MessageButtons buttons) override;
    // The message as ShowMessage prints it, then "skirmark: DETAILS" on the
    // error output, written as one line in the same way.
    MessageAnswer ShowMessageWithDetails(const std::string& strTitle, const std::string& strText,
                                         const std::string& strDetails, MessageIcon icon,
                                         MessageButtons buttons) override;
    // The engine's messages, printed in Language; OnMessage and Messages()
    // hear them in English, the texts that grade them.
    MessageAnswer ShowMessageText(const UserText& title, const UserText& text, MessageIcon icon,
                                  MessageButtons buttons) override;
    MessageAnswer ShowMessageTextWithDetails(const UserText& title, const UserText& text, const UserText& details,
                                             MessageIcon icon, MessageButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }
    void SetPointer(PointerShape) override {}
    void SetCaption(const std::string&) override {}

    // Answer given to Yes/No and Yes/No/Cancel questions.
    MessageAnswer QuestionAnswer = MessageAnswer::No;
    // The language the engine's messages are printed in; English when empty.
    PatternLanguage Language;
    // Called with each message as it is shown.
    std::function<void(const ShownMessage&)> OnMessage;
    const std::vector<ShownMessage>& Messages() const { return messages_; }

    // "TITLE: TEXT" with every run of CR and LF in TEXT as one space, then
    // every control character but tab (U+0000 to U+001F, U+007F to U+009F,
    // and a stray byte 0x80 to 0x9F outside UTF-8) as \xHH.
    static std::string OneLine(const std::string& title, const std::string& text);
    // TEXT alone, in the same way.
    static std::string OneLine(const std::string& text);

private:
    // Prints shownTitle and shownText (and details, when given), then tells
    // OnMessage of message and keeps it.
    MessageAnswer Show(ShownMessage message, const std::string& shownTitle, const std::string& shownText,
                       const std::string* details);
    std::string Spoken(const UserText& text) const { return Language ? text.In(Language) : text.English(); }

    std::ostream& out_;
    std::ostream& details_;
    bool keepMessages_;
    std::vector<ShownMessage> messages_;
};
