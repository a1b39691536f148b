/*
 * Hands calls made through the UserInterface base to the main window, keeping no state beyond the
 * reference to that window, which must therefore outlive this object. Plain strings and values
 * pass through unchanged, and what the window answers goes back to the caller. Calls that carry
 * UserText are translated first and then join the same window methods as the plain strings, so
 * both kinds are shown alike.
 */
#include "WindowInterface.h"

#include "TranslatedText.h"
#include "frmMap.h"

void WindowInterface::SetStatus(const std::string& strStatus) { window_.SetStatus(strStatus); }
// The bounds are not checked or put in order here; the window gets them as given.
void WindowInterface::SetProgressBarMinAndMax(float sngMinimum, float sngMaximum) {
    window_.SetProgressBarMinAndMax(sngMinimum, sngMaximum);
}
void WindowInterface::SetProgressBarValue(float sngValue) { window_.SetProgressBarValue(sngValue); }
void WindowInterface::IncrementProgressBarValue() { window_.IncrementProgressBarValue(); }
void WindowInterface::ShowProgressBar() { window_.ShowProgressBar(); }
void WindowInterface::HideProgressBar() { window_.HideProgressBar(); }
MessageAnswer WindowInterface::ShowMessage(const std::string& strTitle, const std::string& strText, MessageIcon icon,
                                           MessageButtons buttons) {
    return window_.ShowMessage(strTitle, strText, icon, buttons);
}
MessageAnswer WindowInterface::ShowMessageWithDetails(const std::string& strTitle, const std::string& strText,
                                                      const std::string& strDetails, MessageIcon icon,
                                                      MessageButtons buttons) {
    return window_.ShowMessageWithDetails(strTitle, strText, strDetails, icon, buttons);
}
// toStdString gives UTF-8, and the window receives only the finished string, not the UserText.
void WindowInterface::SetStatusText(const UserText& status) { window_.SetStatus(TranslatedText(status).toStdString()); }
MessageAnswer WindowInterface::ShowMessageText(const UserText& title, const UserText& text, MessageIcon icon,
                                               MessageButtons buttons) {
    // Title and text are translated separately, while icon and buttons need no translation.
    return window_.ShowMessage(TranslatedText(title).toStdString(), TranslatedText(text).toStdString(), icon, buttons);
}
MessageAnswer WindowInterface::ShowMessageTextWithDetails(const UserText& title, const UserText& text,
                                                          const UserText& details, MessageIcon icon,
                                                          MessageButtons buttons) {
    return window_.ShowMessageWithDetails(TranslatedText(title).toStdString(), TranslatedText(text).toStdString(),
                                          TranslatedText(details).toStdString(), icon, buttons);
}
// An empty result passes back as it is, so the caller must test it before using the path.
std::optional<std::string> WindowInterface::ChooseFile(const FileDialogOptions& options) {
    return window_.ChooseFile(options);
}
void WindowInterface::SetPointer(PointerShape shape) { window_.SetPointer(shape); }
void WindowInterface::SetCaption(const std::string& strCaption) { window_.SetCaption(strCaption); }
void WindowInterface::BattlefieldReset() { window_.BattlefieldReset(); }
void WindowInterface::BattlefieldDisplayed() { window_.BattlefieldDisplayed(); }
bool WindowInterface::SaveScenarioAs() { return window_.SaveScenarioAs(); }
// No depth is counted here, so matching each begin with its end is left to the caller.
void WindowInterface::BeginMessageSeries() { window_.BeginMessageSeries(); }
void WindowInterface::EndMessageSeries() { window_.EndMessageSeries(); }
