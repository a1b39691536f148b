// Chooses the program's language and installs its translations and Qt's.
#include "Translations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLibraryInfo>

#include <array>
#include <clocale>
#include <string>

namespace {

// Each room's translations, ":/i18n/skirmark_ROOM_LANG.qm".
constexpr std::array kRooms = {"window", "table", "dialogs", "display"};

// For "table" and "de" this gives ":/i18n/skirmark_table_de.qm".
QString RoomFile(const char* room, const QString& language) {
    return QStringLiteral(":/i18n/skirmark_%1_%2.qm").arg(QLatin1String(room), language);
}

}  // namespace

QStringList Translations::Available() {
    QStringList languages;
    // The window room's files stand for all rooms: a language without one is not offered.
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("skirmark_window_*.qm")});
    // sizeof counts the closing null, hence the -1: 16 characters are cut, and
    // "skirmark_window_de" leaves "de".
    for (const QString& file : files)
        languages << QFileInfo(file).completeBaseName().mid(int(sizeof "skirmark_window_") - 1);
    return languages;
}

QString Translations::ChosenLanguage(const QLocale& locale) {
    const QStringList available = Available();
    // The order of preference decides: Spanish then German gives "de", but English then German
    // gives "".
    for (const QString& name : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        // English is the program's own; "C" (the POSIX locale) speaks it too.
        if (language == QLocale::English || language == QLocale::C) return {};
        // The code carries no territory, so Canadian French finds "fr".
        const QString code = QLocale::languageToCode(language);
        if (available.contains(code)) return code;
    }
    return {};
}

Translations::Translations(const QLocale& locale) : language_(ChosenLanguage(locale)) {
    if (language_.isEmpty()) return;
    const auto install = [this](const QString& file) {
        auto translator = std::make_unique<QTranslator>();
        // A file that fails to load is passed over, and its texts stay in English.
        if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
            installed_.push_back(std::move(translator));
    };
    for (const char* room : kRooms) install(RoomFile(room, language_));
    // Qt's own, in the same language only, so that one window never speaks two.
    install(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_%1.qm").arg(language_)));
}

Translations::~Translations() {
    // Taken out of the application before installed_ frees them.
    for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
}

CommandLineLanguage::CommandLineLanguage() {
    if (!QCoreApplication::instance()) {
        // Static because QCoreApplication keeps referring to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "skirmark";
        static char* argv[] = {name, nullptr};
        const char* current = std::setlocale(LC_ALL, nullptr);
        // Copied, since a later setlocale call may overwrite the returned text.
        const std::string locale = current ? current : "C";
        application_ = std::make_unique<QCoreApplication>(argc, argv);
        // On Unix, making the application sets the C locale from the environment; this puts it
        // back.
        std::setlocale(LC_ALL, locale.c_str());
    }
    translations_ = std::make_unique<Translations>();
}

CommandLineLanguage::~CommandLineLanguage() {
    // The translators must be removed while the application still exists.
    translations_.reset();
    application_.reset();
}
