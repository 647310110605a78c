#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <functional>

namespace platform::ui {
namespace {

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

bool loadQtTranslations(const QString& interfaceLanguage, const QString& folder)
{
    QPointer<QTranslator>& qt = installedQt();
    QPointer<QTranslator>& own = installedOwn();
    if (interfaceLanguage != QLatin1String("Spanish")) {
        delete qt;  // a translator's destructor takes it out of the application
        delete own;
        return true;
    }

    // The suite's own texts are built into the program, so they are always there.
    if (!own)
        own = install([](QTranslator& translator) {
            return translator.load(QStringLiteral(":/translations/dravolin_es.qm"));
        });
    if (qt) return true;
    // The locale is named outright: the system's own never chooses Qt's texts.
    qt = install([&folder](QTranslator& translator) {
        return translator.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                               folder);
    });
    return !qt.isNull();
}

}  // namespace platform::ui
