/*
 * Turns a StudyList into the study list text and parses that text back. write flattens every value
 * to one line, quotes the four phrase fields, joins everything with CR LF and hands the bytes to
 * writeHandoffFile. read opens only a regular file, splits its bytes into lines, takes header
 * values by their line number, checks the language and the count, and then cuts the quoted text
 * out of each phrase line. Every refusal in read returns no list and a message that names the
 * path.
 */
#include "common/studylist/StudyListFile.h"

#include "platform/files/RegularFile.h"
#include "platform/text/Composed.h"
#include "platform/text/Excerpt.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstring>

namespace studylist {

namespace {

constexpr int kHeaderLines = 15;
constexpr int kLinesPerPhrase = 4;
const QString kLineEnd = QStringLiteral("\r\n");

// Every value is one line of the file, so a line break inside it becomes a blank.
QString oneLine(QString text)
{
    // The CR LF pair is replaced first so that it becomes a single blank: "Ann\r\nLee" gives "Ann
    // Lee". Any CR, LF or Unicode line or paragraph separator left after that becomes a blank of
    // its own, so "two\n\nlines" gives two blanks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar lineBreak : {QChar('\r'), QChar('\n'), QChar(0x2028), QChar(0x2029)})
        text.replace(lineBreak, QChar(' '));
    return text;
}

// Inner double quotes are not escaped; the reader keeps them because it takes the text between the
// first and the last quote.
QString quoted(const QString& text) { return QChar('"') + oneLine(text) + QChar('"'); }

QString dropLeadingBlanks(const QString& line)
{
    // Only spaces and tabs are dropped, and only at the start, so "  \tAnn Lee " reads as "Ann Lee
    // ".
    qsizetype start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    return line.mid(start);
}

// The count line's leading decimal number rounded to a whole number (halves to
// even), 0 when the line starts with no number, held to -1 .. kMaxPhrases + 1.
int leadingCount(const QString& value)
{
    // The pattern allows an optional sign, then digits with an optional fraction, or a fraction
    // that starts with a dot. Anything after the match is ignored, so "2 phrases" gives 2.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)"));
    const QRegularExpressionMatch match = number.match(value);
    if (!match.hasMatch()) return 0;
    // nearbyint rounds in the default rounding mode, where halves go to the even neighbour: "1.5"
    // gives 2 and "2.5" gives 2.
    const double rounded = std::nearbyint(match.captured(0).toDouble());
    // Limiting the value before the cast keeps a line of twenty nines from overflowing int, and
    // the result still falls outside 1 to 10, so read refuses it.
    if (rounded < 0) return -1;
    if (rounded > kMaxPhrases) return kMaxPhrases + 1;
    return static_cast<int>(rounded);
}

QStringList splitLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QChar('\n'));
    // Without this, a file that ends in LF would gain an empty last line. A file that lacks its
    // final line end keeps its last line.
    if (bytes.endsWith('\n')) lines.removeLast();  // nothing follows the last line end
    for (QString& line : lines)
        if (line.endsWith(QChar('\r'))) line.chop(1);
    return lines;
}

}  // namespace

WriteResult write(const QString& path, const StudyList& list)
{
    // This check runs before any line is built, so nothing is written for 0 or 11 phrases.
    if (list.phrases.empty() || list.phraseCount() > kMaxPhrases)
        return {QStringLiteral("A study list holds 1 to %1 phrases, not %2.")
                    .arg(kMaxPhrases)
                    .arg(list.phraseCount())};

    QStringList lines{list.instanceHandle,
                      list.programCode,
                      list.productTitle,
                      edition::interfaceLanguageName(list.interfaceLanguage),
                      list.targetLanguage,
                      list.userName,
                      list.subjectTitle,
                      QString::number(list.phraseCount()),
                      list.userStorePath};
    for (const QString& spare : list.spare) lines << spare;
    lines << list.reserved;
    // Header values, including the spare and reserved lines, are flattened here; phrase values are
    // flattened inside quoted.
    for (QString& line : lines) line = oneLine(line);
    for (const StudyPhrase& phrase : list.phrases)
        lines << quoted(phrase.phrase) << quoted(phrase.translation) << quoted(phrase.translation2)
              << quoted(phrase.soundPath);

    // Every line, the last one included, ends in CR LF.
    return writeHandoffFile(path, (lines.join(kLineEnd) + kLineEnd).toUtf8());
}

ReadResult read(const QString& path)
{
    // Held to a regular file: a named pipe in its place would block the open.
    const platform::RegularFileOpen opened = platform::openRegularFile(QFile::encodeName(path));
    // A negative descriptor means either the path is not a regular file or the open failed with
    // the errno value held in error.
    if (opened.fd < 0) {
        const QString reason = opened.notRegular ? QStringLiteral("it is not a regular file")
                                                 : QString::fromLocal8Bit(std::strerror(opened.error));
        return {std::nullopt, QStringLiteral("The study list %1 cannot be read: %2").arg(path, reason)};
    }
    QFile file;
    // AutoCloseHandle gives the descriptor to file, which closes it when file goes out of scope.
    file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    const QStringList lines = splitLines(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt,
                QStringLiteral("The study list %1 cannot be read: %2").arg(path, file.errorString())};

    // Fewer than 15 lines are refused before any header value is taken, so every index header uses
    // is in range.
    if (lines.size() < kHeaderLines)
        return {std::nullopt,
                QStringLiteral("The study list %1 ends before its %2 header lines.")
                    .arg(path)
                    .arg(kHeaderLines)};

    // Header numbers count from 1, as the file's lines do: header(8) reads lines[7].
    auto header = [&lines](int lineNumber) { return dropLeadingBlanks(lines[lineNumber - 1]); };
    StudyList list;
    list.instanceHandle = header(1);
    list.programCode = header(2);
    list.productTitle = header(3);
    // The name must match exactly once its leading blanks are dropped: "spanish" and "Spanish "
    // are refused.
    const std::optional<edition::InterfaceLanguage> language = edition::findInterfaceLanguage(header(4));
    if (!language)
        return {std::nullopt, QStringLiteral("The study list %1 names the interface language \"%2\"; it must be "
                                             "English or Spanish.")
                                  .arg(path, platform::text::excerpt(header(4)))};
    list.interfaceLanguage = *language;
    list.targetLanguage = header(5);
    list.userName = header(6);
    list.subjectTitle = header(7);
    list.userStorePath = header(9);
    for (int i = 0; i < static_cast<int>(list.spare.size()); ++i) list.spare[i] = header(10 + i);
    list.reserved = header(15);

    // The count is checked after the language, so a file with both faults is refused for its
    // language.
    const int count = leadingCount(header(8));
    if (count < 1 || count > kMaxPhrases)
        return {std::nullopt, QStringLiteral("The study list %1 counts %2 phrases; it must hold 1 to %3.")
                                  .arg(path, platform::text::excerpt(header(8)))
                                  .arg(kMaxPhrases)};

    // Only the counted phrases are read. With a count of "2", a third phrase in the file is
    // ignored.
    for (int number = 1; number <= count; ++number) {
        QString texts[kLinesPerPhrase];
        for (int field = 0; field < kLinesPerPhrase; ++field) {
            const qsizetype index = kHeaderLines + (number - 1) * kLinesPerPhrase + field;
            if (index >= lines.size())
                return {std::nullopt, QStringLiteral("The study list %1 ends before phrase %2 of %3.")
                                          .arg(path)
                                          .arg(number)
                                          .arg(count)};
            const QString& line = lines[index];
            const qsizetype first = line.indexOf(QChar('"'));
            const qsizetype last = line.lastIndexOf(QChar('"'));
            // first < 0 means the line has no quote, and last == first means it has only one. The
            // line `""` passes with first 0 and last 1, which gives an empty text.
            if (first < 0 || last == first)
                return {std::nullopt, QStringLiteral("Line %1 of the study list %2 is not a quoted text.")
                                          .arg(index + 1)
                                          .arg(path)};
            // For `  "a"b"  ` this takes `a"b`; blanks outside the quotes are dropped.
            texts[field] = line.mid(first + 1, last - first - 1);
        }
        StudyPhrase phrase;
        phrase.number = number;
        // Texts are turned into composed form before the length check, so e followed by a separate
        // accent counts as one unit, not two. The sound path is kept as it was written.
        phrase.phrase = platform::text::composed(texts[0]);
        phrase.translation = platform::text::composed(texts[1]);
        phrase.translation2 = platform::text::composed(texts[2]);
        phrase.soundPath = texts[3];
        if (const QString* overlong = phrase.overlongText())
            return {std::nullopt, QStringLiteral("Phrase %1 of the study list %2 is longer than %3 characters: %4")
                                      .arg(number)
                                      .arg(path)
                                      .arg(kMaxPhraseLength)
                                      .arg(platform::text::excerpt(*overlong))};
        list.phrases.push_back(phrase);
    }
    // The key and subject file of each phrase keep their defaults, 0 and empty.
    return {std::move(list), {}};
}

}  // namespace studylist
