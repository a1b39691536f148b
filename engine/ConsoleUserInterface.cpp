/*
 * Prints each message box as one escaped line and answers it at once, without waiting for input.
 * The public message methods all end in Show, which takes the message to record apart from the
 * text to print, so the two may differ in language. Printed text passes through OneLine, which
 * folds line breaks first and escapes the remaining control characters afterwards.
 */
#include "ConsoleUserInterface.h"

namespace {

// Writes exactly two digits, so code must be at most 0xFF: 0x1B becomes \x1B.
void AppendEscaped(std::string& line, unsigned code) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    line += "\\x";
    line += kHex[(code >> 4) & 0xF];
    line += kHex[code & 0xF];
}

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t SequenceLength(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(i);
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // range of the second byte
    // 0xC0 and 0xC1 are left out because they could only begin an overlong form of an ASCII
    // character.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
        // would be a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed; this must come before the
    // reads below.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::string EscapeControls(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x80) {
            if ((ch < 0x20 && ch != '\t') || ch == 0x7F) {
                AppendEscaped(line, ch);
            } else {
                line += static_cast<char>(ch);
            }
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(text, i);
        // U+0080 to U+009F are encoded as 0xC2 and a byte equal to the code, so 0xC2 0x85 is
        // written as \x85.
        if (length == 2 && ch == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            AppendEscaped(line, static_cast<unsigned char>(text[i + 1]));  // U+0080 to U+009F
        } else if (length > 0) {
            line.append(text, i, length);
        } else if (ch <= 0x9F) {
            // A lone byte that an 8-bit terminal takes for a control character.
            AppendEscaped(line, ch);
        } else {
            line += static_cast<char>(ch);
        }
        // A malformed lead byte moves on by one only, so the bytes after it are judged on their
        // own: in 0xE2 0x1B the 0x1B is still escaped.
        i += length > 0 ? length : 1;
    }
    return line;
}

std::string ConsoleUserInterface::OneLine(const std::string& title, const std::string& text) {
    return OneLine(title + ": " + text);
}

MessageAnswer ConsoleUserInterface::Show(ShownMessage message, const std::string& shownTitle,
                                         const std::string& shownText, const std::string* details) {
    // The title and the text joined as the language joins them (French puts
    // a space before the colon).
    if (Language)
        out_ << OneLine(UserText("%1: %2", {UserText(shownTitle), UserText(shownText)}).In(Language)) << '\n';
    else
        out_ << OneLine(shownTitle, shownText) << '\n';
    // Flushed before the details go to the other stream and before OnMessage runs, so the line is
    // already out by then.
    out_.flush();
    if (details) {
        // The system's reason follows the message, on the error output.
        details_ << "skirmark: " << OneLine(*details) << '\n';
        details_.flush();
    }
    // Copied because message may be moved from before the answer is chosen.
    const MessageButtons buttons = message.Buttons;
    if (OnMessage) OnMessage(message);
    if (keepMessages_) messages_.push_back(std::move(message));
    // QuestionAnswer is read after OnMessage has run, so a handler that sets it decides this very
    // question.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : QuestionAnswer;
}

MessageAnswer ConsoleUserInterface::ShowMessage(const std::string& strTitle, const std::string& strText,
                                                MessageIcon icon, MessageButtons buttons) {
    return Show(ShownMessage{strTitle, strText, icon, buttons}, strTitle, strText, nullptr);
}

MessageAnswer ConsoleUserInterface::ShowMessageWithDetails(const std::string& strTitle, const std::string& strText,
                                                           const std::string& strDetails, MessageIcon icon,
                                                           MessageButtons buttons) {
    return Show(ShownMessage{strTitle, strText, icon, buttons}, strTitle, strText, &strDetails);
}

MessageAnswer ConsoleUserInterface::ShowMessageText(const UserText& title, const UserText& text, MessageIcon icon,
                                                    MessageButtons buttons) {
    return Show(ShownMessage{title.English(), text.English(), icon, buttons}, Spoken(title), Spoken(text), nullptr);
}

MessageAnswer ConsoleUserInterface::ShowMessageTextWithDetails(const UserText& title, const UserText& text,
                                                               const UserText& details, MessageIcon icon,
                                                               MessageButtons buttons) {
    // Kept in a local because Show takes the details by pointer.
    const std::string shownDetails = Spoken(details);
    return Show(ShownMessage{title.English(), text.English(), icon, buttons}, Spoken(title), Spoken(text),
                &shownDetails);
}

std::string ConsoleUserInterface::OneLine(const std::string& text) {
    std::string line;
    // True inside a run of CR and LF, so "a\r\n\nb" becomes "a b" with a single space.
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
    // Escaping comes last; done earlier, it would turn the line breaks into \x0D and \x0A.
    return EscapeControls(line);
}
