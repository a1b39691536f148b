// The translation files are complete. lupdate, run on the sources as they
// are into copies of the files, must find every text of the window, the
// table, the dialogs and the display translated in German and in French: a
// text added to the code (or changed there) and not yet translated fails
// here, and so does a translation that loses a place for a name (%1) or
// adds one, and, in French, a plain space before ":", "?", "!" or ";",
// where the line may break (a non-breaking space belongs there).
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>

namespace {

constexpr const char* kRooms[] = {"window", "table", "dialogs", "display"};
constexpr const char* kLanguages[] = {"de", "fr"};

struct Message {
    QString Context;
    QString Source;
    QString Type;               // "unfinished" for a text not yet translated
    QStringList Translations;   // one, or each plural form
};

std::vector<Message> ReadMessages(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    // A line end in a text is written as an element of its own (<byte value="xd"/>).
    constexpr auto kText = QXmlStreamReader::SkipChildElements;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") messages.push_back(message);
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText(kText);
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.Source = xml.readElementText(kText);
        } else if (xml.name() == u"translation") {
            message.Type = xml.attributes().value(QStringLiteral("type")).toString();
            bool plural = false;
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == u"numerusform") {
                    plural = true;
                    message.Translations << xml.readElementText(kText);
                }
                if (xml.isEndElement() && xml.name() == u"translation") break;
            }
            if (!plural) message.Translations << text;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The places for names of a text: %1 .. %9 and %n.
std::multiset<QString> Places(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%([1-9n])"));
    std::multiset<QString> places;
    for (auto found = place.globalMatch(text); found.hasNext();) places.insert(found.next().captured(1));
    return places;
}

// What is wrong with a message's translation; empty when nothing is.
QString Problem(const Message& message, const QString& language) {
    if (message.Type == u"unfinished" || message.Type == u"vanished" || message.Type == u"obsolete")
        return QStringLiteral("is not translated");
    for (const QString& translation : message.Translations) {
        if (translation.trimmed().isEmpty()) return QStringLiteral("has an empty translation");
        std::multiset<QString> wanted = Places(message.Source);
        // A plural form may say "one" for %n.
        if (message.Translations.size() > 1) wanted.erase(QStringLiteral("n"));
        std::multiset<QString> given = Places(translation);
        given.erase(QStringLiteral("n"));
        wanted.erase(QStringLiteral("n"));
        if (given != wanted) return QStringLiteral("has other places for names: ") + translation;
        static const QRegularExpression breakingSpace(QStringLiteral(" [:?!;](?=\\s|$)"));
        if (language == u"fr" && translation.contains(breakingSpace))
            return QStringLiteral("has a plain space before a colon, question mark, exclamation mark or "
                                  "semicolon: ") + translation;
    }
    return {};
}

TEST(TranslationFiles, EveryTextOfTheCodeIsTranslatedInEveryLanguage) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QDir source(QStringLiteral(SKIRMARK_SOURCE_DIR));
    std::size_t checked = 0;
    QStringList problems;
    for (const char* room : kRooms) {
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-no-obsolete")};
        const QDir folder(source.filePath(QLatin1String(room)));
        for (const QString& name : folder.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
            arguments << folder.filePath(name);
        arguments << QStringLiteral("-ts");
        QStringList copies;
        for (const char* language : kLanguages) {
            const QString name = QStringLiteral("skirmark_%1_%2.ts").arg(QLatin1String(room), QLatin1String(language));
            const QString copy = work.filePath(name);
            ASSERT_TRUE(QFile::copy(source.filePath(QStringLiteral("translations/") + name), copy)) << name.toStdString();
            copies << copy;
        }
        arguments << copies;
        QProcess lupdate;
        lupdate.start(QStringLiteral(SKIRMARK_LUPDATE), arguments);
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        for (std::size_t k = 0; k < std::size(kLanguages); ++k) {
            const QString language = QLatin1String(kLanguages[k]);
            for (const Message& message : ReadMessages(copies[static_cast<qsizetype>(k)])) {
                ++checked;
                const QString problem = Problem(message, language);
                if (!problem.isEmpty())
                    problems << QStringLiteral("skirmark_%1_%2.ts, %3: \"%4\" %5")
                                    .arg(QLatin1String(room), language, message.Context, message.Source, problem);
            }
        }
    }
    // Every room has its texts (the count guards the check itself).
    EXPECT_GT(checked, 1000u);
    EXPECT_TRUE(problems.isEmpty()) << "run `cmake --build build --target update_translations` and translate:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
