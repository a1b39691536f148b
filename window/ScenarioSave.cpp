/*
 * Writes a battlefield's scenario text to the file it is named after and tells the user how it
 * went. The name is checked first, then the overwrite question is put, and only then is the file
 * opened, filled piece by piece and committed. Each failure ends in one shared handler that
 * restores the pointer and progress bar and shows the message. The modified flag is cleared only
 * after the commit, so a failed or declined save leaves it as it was.
 */
#include "ScenarioSave.h"
#include "TextArgs.h"
#include <QtCore/QCoreApplication>

#include "SaveFile.h"
#include "ScenarioWriter.h"
#include "UserInterface.h"
#include "basFilenames.h"
#include "basMap.h"

#include <sys/stat.h>

#include <string>

namespace {

// Anything at the name, a dangling link included.
bool SomethingNamed(const std::string& name) {
    struct stat status {};
    // lstat looks at a link itself, not its target. Any error, such as a missing folder, counts as
    // nothing there, and the save goes on without a question.
    return ::lstat(name.c_str(), &status) == 0;
}

}  // namespace

bool SaveScenario(Battlefield& m, UserInterface& ui, bool askOverwrite) {
    const std::string name = m.ScenarioFileName;
    ui.SetStatus("");
    ui.SetPointer(PointerShape::Busy);
    // The system's reason for the failure, when the save got as far as the file.
    std::string reason;
    // Returns false so that callers can leave with its result.
    auto failed = [&] {
        ui.SetPointer(PointerShape::Map);
        ui.HideProgressBar();
        const std::string text =
            WithArgs(QCoreApplication::translate("frmMap", "Unable to save scenario as '%1'."), {name});
        if (reason.empty())
            ui.ShowMessage(QCoreApplication::translate("frmMap", "Save Unsuccessful").toStdString(), text,
                           MessageIcon::Exclamation, MessageButtons::Ok);
        else
            ui.ShowMessageWithDetails(QCoreApplication::translate("frmMap", "Save Unsuccessful").toStdString(), text,
                                      reason, MessageIcon::Exclamation, MessageButtons::Ok);
        ui.SetStatus("");
        return false;
    };
    try {
        // An empty name or one of spaces alone fails before any file is touched, with no reason to
        // show.
        if (name.find_first_not_of(' ') == std::string::npos) return failed();
        if (askOverwrite && SomethingNamed(name)) {
            const MessageAnswer answer =
                ui.ShowMessage(QCoreApplication::translate("frmMap", "File Already Exists").toStdString(),
                               WithArgs(QCoreApplication::translate("frmMap", "Overwrite file '%1'?"), {name}),
                               MessageIcon::Question, MessageButtons::YesNo);
            // Declining returns false like a failure, but shows no message.
            if (answer != MessageAnswer::Yes) {
                ui.SetPointer(PointerShape::Map);
                return false;
            }
        }
        // The text goes to the file in pieces as it is made, never whole in memory.
        SaveFile file(name);
        auto fileFailed = [&] {
            reason = file.Error();
            return failed();
        };
        if (!file.Open()) return fileFailed();
        struct WriteFailed {};
        try {
            WriteScenarioText(m, ui, [&file](std::string_view piece) {
                // The callback returns nothing, so throwing is how a failed write stops the writer
                // midway.
                if (!file.Write(piece.data(), piece.size())) throw WriteFailed{};
            });
        } catch (const WriteFailed&) {
            return fileFailed();
        }
        if (!file.Commit()) return fileFailed();
    } catch (...) {
        // Other exceptions land here, usually with reason still empty, so the plain message is
        // shown.
        return failed();
    }
    ui.SetCaption(std::string(ProgramName) + " [" + BareFileName(name) + "]");
    ui.HideProgressBar();
    ui.SetStatus("");
    ui.SetPointer(PointerShape::Map);
    ui.ShowMessage(QCoreApplication::translate("frmMap", "Save Successful").toStdString(),
                   WithArgs(QCoreApplication::translate("frmMap", "Scenario saved as '%1'."), {name}),
                   MessageIcon::Information, MessageButtons::Ok);
    m.ScenarioModified = false;
    return true;
}
