#include "activities/framework/windows/FrameworkTexts.h"

#include <gtest/gtest.h>

// The Spanish failure texts address the learner as "usted", as every caption does.
TEST(FrameworkTexts, SpanishFailureTextsSayUsted)
{
    EXPECT_EQ(activity::scoreNotStoredText("Spanish"), "Lo sentimos, no se pudo guardar su resultado.");
    EXPECT_EQ(activity::scoreNotStoredText("English"), "Sorry, your result could not be saved.");

    const QString refused = activity::studyListRefusedText("no such file");
    EXPECT_TRUE(refused.contains("could not be read (no such file)")) << refused.toStdString();
    EXPECT_TRUE(refused.endsWith("Vuelva a abrirla desde el programa principal.")) << refused.toStdString();
}
