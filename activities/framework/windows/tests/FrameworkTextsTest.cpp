/*
 * Checks the framework's failure texts in Spanish and in English by loading each translation in
 * turn. It also checks that the study-list refusal text carries both languages whatever
 * translation is loaded.
 */
#include "activities/framework/windows/FrameworkTexts.h"

#include "platform/ui/QtTranslations.h"

#include <gtest/gtest.h>

// The Spanish failure texts address the learner as "usted", as every caption does.
TEST(FrameworkTexts, SpanishFailureTextsSayUsted)
{
    platform::ui::loadQtTranslations(QLocale::Spanish);
    EXPECT_EQ(activity::scoreNotStoredText(), "Lo sentimos, no se pudo guardar su resultado.");
    EXPECT_EQ(activity::olderVersionText("Popper"),
              "Lo sentimos, pero está usando una versión antigua de Popper, que no es compatible con los demás "
              "módulos. Descargue una actualización GRATUITA desde www.dravolin.example.");
    // Without an activity name, the older-version text speaks of "this activity" instead.
    EXPECT_TRUE(activity::olderVersionText().contains("una versión antigua de esta actividad, que"))
        << activity::olderVersionText().toStdString();
    // English is loaded again here and is left in force for the tests that follow.
    platform::ui::loadQtTranslations(QLocale::English);
    EXPECT_EQ(activity::scoreNotStoredText(), "Sorry, your result could not be saved.");
    EXPECT_EQ(activity::olderVersionText(), "Sorry but you are using an older version of this activity and it is not "
                                            "compatible with the other modules. Please download a  FREE update from "
                                            "www.dravolin.example.");
    EXPECT_TRUE(activity::olderVersionText("Popper").contains("older version of Popper and"));

    // Known before the interface language is: both, whatever translation is in force.
    const QString refused = activity::studyListRefusedText("no such file");
    // The reason in parentheses appears only in the English half; the Spanish half ends without
    // it.
    EXPECT_TRUE(refused.startsWith("This activity cannot start: its study list could not be read (no such file).\n"
                                   "Please start it again from the main program.\n\n"))
        << refused.toStdString();
    EXPECT_TRUE(refused.endsWith("Esta actividad no puede empezar: no se pudo leer su lista de estudio.\n"
                                 "Vuelva a abrirla desde el programa principal."))
        << refused.toStdString();
}
