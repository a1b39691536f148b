#pragma once
// The program in the user's language. Its texts are written in English in
// the code; the German and French translations of each room (the window,
// the table, the dialogs, the display) are built into the program, and Qt's
// own texts (the buttons of its dialogs, the command line's headings) come
// from Qt's translations folder. The language is the first of the locale's
// languages (LANGUAGE, else LC_ALL, LC_MESSAGES or LANG) that the program
// speaks; English when that comes first or none does.
#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QTranslator>

#include <memory>
#include <vector>

class Translations {
public:
    // Installs the translations for locale's languages in the running
    // application (one must exist); they stay until this ends.
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language of the program's texts: "de", "fr", or "" for English.
    const QString& Language() const { return language_; }

    // The languages the program speaks besides English, as codes ("de", "fr").
    static QStringList Available();
    // The first of locale's languages that the program speaks ("" for English).
    static QString ChosenLanguage(const QLocale& locale);

private:
    QString language_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

// The command line in the user's language before (or without) a toolkit
// application: when there is no application yet, a bare Qt Core one holds
// the translations, and the C library's locale stays as it was (the
// commands read and write numbers the same way in every language). A
// command that makes an application of its own ends this first.
class CommandLineLanguage {
public:
    CommandLineLanguage();
    ~CommandLineLanguage();
    CommandLineLanguage(const CommandLineLanguage&) = delete;
    CommandLineLanguage& operator=(const CommandLineLanguage&) = delete;

private:
    std::unique_ptr<QCoreApplication> application_;
    std::unique_ptr<Translations> translations_;
};
