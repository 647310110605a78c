/*
 * Reads the template part of the content folder: the caption table, the messages, the tips and the
 * menu, each from its own JSON file. Each reader opens the file through JsonFile, checks the
 * allowed keys and the values, and stops with a message that names the place, such as
 * "menu[2].link". `readTemplateContent` records every path it reads in `content.sources`, in read
 * order. The captions are read and then checked for the main program's captions before the other
 * three files are read.
 */
#include "TemplateContent.h"

#include "JsonFile.h"
#include "RequiredCaptions.h"
#include "TextRules.h"
#include "common/edition/Editions.h"
#include "common/schema/Schema.h"

#include <QRegularExpression>

namespace contentbuilder {

namespace {

// A page name such as "tips.htm" or "help/faq.htm".
bool isPageName(const QString& link)
{
    // The first character cannot be a dot, a slash or a space, so ".hidden" and "/tips.htm" fail.
    // Segments are joined by single slashes, so "help//faq.htm" and a trailing "help/" fail, while
    // "help/faq.htm" matches.
    static const QRegularExpression pattern("^[A-Za-z0-9_-][A-Za-z0-9_.-]*(/[A-Za-z0-9_.-]+)*$");
    return pattern.match(link).hasMatch();
}

// Reads the list under listKey. Every entry has English and Spanish texts that are not blank, plus
// a link. An empty link fails only when linkRequired is true, and any other link must be a page
// name.
std::vector<LinkedText> readLinkedTexts(const QString& path, const QString& listKey, bool linkRequired)
{
    const JsonFile file(path);
    file.checkKeys(file.root(), {listKey}, "");
    const QJsonArray entries = file.array(file.root(), listKey, "");
    // An empty list stops the build rather than yielding an empty vector.
    if (entries.isEmpty()) file.fail(listKey, "must hold at least one entry");

    std::vector<LinkedText> list;
    for (int i = 0; i < entries.size(); ++i) {
        const QString where = place(listKey, i);
        const QJsonObject entry = file.object(entries[i], where);
        file.checkKeys(entry, {"English", "Spanish", "link"}, where);
        LinkedText item{file.text(entry, "English", where), file.text(entry, "Spanish", where),
                        file.text(entry, "link", where)};
        // The same checks run for both languages, and the place names the key, such as
        // "messages[0].Spanish".
        for (const auto& [key, text] : {std::pair{"English", item.english}, std::pair{"Spanish", item.spanish}}) {
            checkPlainText(file, place(where, key), text);
            if (text.trimmed().isEmpty()) file.fail(place(where, key), "is empty");
        }
        // An empty link fails only when one is required, and a link that is not empty must always
        // be a page name. For example, "" with linkRequired false passes, "tips.htm" passes, and
        // "../x" fails.
        if (item.link.isEmpty() ? linkRequired : !isPageName(item.link))
            file.fail(place(where, "link"), "must be a page name such as \"tips.htm\"" +
                                                QString(linkRequired ? "" : " or \"\" for none"));
        list.push_back(item);
    }
    return list;
}

// Maps each program code to its tips. Every code must have at least one tip and the same number of
// tips.
QMap<QString, QStringList> readTips(const QString& path)
{
    const JsonFile file(path);
    file.checkKeys(file.root(), {"tips"}, "");
    const QJsonObject byCode = file.object(file.root().value("tips"), "tips");
    file.checkKeys(byCode, edition::programCodes(), "tips");

    QMap<QString, QStringList> tips;
    for (const QString& code : edition::programCodes()) {
        const QString where = place("tips", code);
        const QJsonArray entries = file.array(byCode, code, "tips");
        QStringList list;
        for (int i = 0; i < entries.size(); ++i) {
            const QString tipPlace = place(where, i);
            // The type and blank check comes before toString is used, so a number or null entry
            // fails here with this message.
            if (!entries[i].isString() || entries[i].toString().trimmed().isEmpty())
                file.fail(tipPlace, "must be a text that is not empty");
            checkPlainText(file, tipPlace, entries[i].toString());
            list << entries[i].toString();
        }
        // Every row of the tip table holds a tip for every code: an empty cell would
        // stop the tip loader of that edition.
        if (list.isEmpty()) file.fail(where, "must hold at least one tip");
        // QMap::first() is the entry of the lowest code read so far. Every earlier list already
        // matched it, so comparing with it checks against them all. For example, 5 tips for the
        // first code and 4 for the next fails, naming the first code.
        if (!tips.isEmpty() && list.size() != tips.first().size())
            file.fail(where, "has " + QString::number(list.size()) + " tips, but " + tips.firstKey() + " has " +
                                 QString::number(tips.first().size()) + "; every program code needs the same number");
        tips.insert(code, list);
    }
    return tips;
}

}  // namespace

TemplateContent readTemplateContent(const QString& folder)
{
    TemplateContent content;
    // Stores the path in `content.sources` and returns the stored string, so each reader below is
    // given a path that is already recorded.
    const auto source = [&](const QString& name) { return content.sources.emplace_back(folder + "/" + name); };
    content.captions = readCaptionTable(source("captions.json"));
    // Runs before the other files are read, so a caption error is reported first.
    checkMainProgramCaptions(content.captions);
    content.messages = readLinkedTexts(source("messages.json"), "messages", false);
    content.tips = readTips(source("tips.json"));
    content.menu = readLinkedTexts(source("menu.json"), "menu", true);
    return content;
}

}  // namespace contentbuilder
