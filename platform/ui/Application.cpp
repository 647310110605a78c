/*
 * Applies the suite's start-up settings to the application object, with the font change made only
 * when Liberation Sans is installed.
 */
#include "platform/ui/Application.h"

#include "platform/ui/EnterKey.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace platform::ui {

void initApplication(QApplication& app)
{
    QApplication::setQuitOnLastWindowClosed(false);
    installEnterPressesFocusedButton(app);

    const QString family = QStringLiteral("Liberation Sans");
    // Returning here means no substitution ever points at a missing family.
    if (!QFontDatabase::families().contains(family))
        return;
    QFont::insertSubstitution(QStringLiteral("Arial"), family);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), family);
    QFont font = app.font();
    font.setFamily(family);
    app.setFont(font);
}

}  // namespace platform::ui
