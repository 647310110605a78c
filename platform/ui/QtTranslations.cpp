#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <functional>

namespace platform::ui {
namespace {

// The suite's own Spanish texts, built into every program.
const QString& ownSpanish()
{
    static const QString path = QStringLiteral(":/translations/dravolin_es.qm");
    return path;
}

// The translations installed, owned by the application object; none while the
// interface is English.
QPointer<QTranslator>& installedQt()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QPointer<QTranslator>& installedOwn()
{
    static QPointer<QTranslator> translator;
    return translator;
}

// Loads and installs a translation; null when it cannot be loaded.
QTranslator* install(const std::function<bool(QTranslator&)>& load)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!load(*translator)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace

QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool loadQtTranslations(QLocale::Language interfaceLanguage, const QString& folder)
{
    QPointer<QTranslator>& qt = installedQt();
    QPointer<QTranslator>& own = installedOwn();
    if (interfaceLanguage != QLocale::Spanish) {
        delete qt;  // a translator's destructor takes it out of the application
        delete own;
        return true;
    }

    // The suite's own texts are built into the program, so they are always there.
    if (!own)
        own = install([](QTranslator& translator) { return translator.load(ownSpanish()); });
    if (qt) return true;
    // The locale is named outright: the system's own never chooses Qt's texts.
    qt = install([&folder](QTranslator& translator) {
        return translator.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                               folder);
    });
    return !qt.isNull();
}

QString spanishText(const char* context, const char* sourceText)
{
    QTranslator spanish;
    const QString text = spanish.load(ownSpanish()) ? spanish.translate(context, sourceText) : QString();
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}

}  // namespace platform::ui
