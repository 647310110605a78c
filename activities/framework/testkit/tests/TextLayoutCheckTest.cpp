// The layout check on small windows whose faults are known: it must name each
// fault, and find none in a window that has none.
#include "activities/framework/testkit/TextLayoutCheck.h"

#include "platform/ui/PlainLabel.h"

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::ui::makePlainLabel;

QLabel* addLabel(QWidget& window, const char* name, const QString& text, const QRect& place,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool wrap = true)
{
    // A 14-point plain label with word wrap on by default; one case turns wrapping off to test a
    // text that cannot wrap.
    QLabel* label = makePlainLabel(&window, QLatin1String(name), 14, false, alignment);
    label->setText(text);
    label->setWordWrap(wrap);
    label->setGeometry(place);
    return label;
}

int lineHeight()
{
    // Measured in the same 14-point font the labels use, so a label lineHeight() + 6 high holds
    // one line but not two.
    platform::ui::PlainLabel probe;
    platform::ui::setFontPoints(&probe, 14);
    return QFontMetrics(probe.font()).height();
}

}  // namespace

TEST(TextLayoutCheck, NamesEveryFaultOfAKnownBadWindowAndNoneOfASoundOne)
{
    struct Case {
        const char* name;
        std::function<void(QWidget&)> build;
        QStringList faults;  // what the report must say; nothing for a sound window
    };
    const Case cases[] = {
        {"texts that fit and stand apart, though the labels' places overlap",
         [](QWidget& w) {
             // The labels' rects overlap from 40 to 100, but lblMsg paints at its top and
             // lblAnswer at its bottom, so the painted texts stay apart and the report must be
             // empty.
             addLabel(w, "lblMsg", QStringLiteral("Time is up!"), {10, 10, 380, 90}, Qt::AlignHCenter | Qt::AlignTop);
             addLabel(w, "lblAnswer", QStringLiteral("The phrase was:\r\nrose"), {10, 40, 380, 150},
                      Qt::AlignHCenter | Qt::AlignBottom);
         },
         {}},
        {"a phrase too long for its label",
         [](QWidget& w) {
             addLabel(w, "lblPhrase", QStringLiteral("Je voudrais réserver une chambre pour deux personnes ce week-end."),
                      {10, 10, 200, 30});
         },
         {QStringLiteral("lblPhrase \"Je voudrais"), QStringLiteral("does not fit")}},
        {"a text whose own line break needs a second line the label lacks",
         [](QWidget& w) {
             // The \r\n forces a second line, and the expected fault shows it folded to a space,
             // as describe prints it.
             addLabel(w, "lblAnswer", QStringLiteral("The phrase was:\r\nrose"), {10, 10, 380, lineHeight() + 6});
         },
         {QStringLiteral("lblAnswer \"The phrase was: rose\""), QStringLiteral("does not fit")}},
        {"the same without wrapping",
         [](QWidget& w) {
             // Without wrapping the \n still starts a second line, which a one-line height cannot
             // hold.
             addLabel(w, "lblScore", QStringLiteral("Computer: 7100\nAnn Lee: 6450"), {10, 10, 380, lineHeight() + 6},
                      Qt::AlignLeft | Qt::AlignVCenter, false);
         },
         {QStringLiteral("lblScore"), QStringLiteral("does not fit")}},
        {"two texts painted over each other",
         [](QWidget& w) {
             addLabel(w, "lblComputer", QStringLiteral("Computer: 7100"), {10, 10, 380, 40});
             // Placed 10 pixels below lblComputer, so the two 40-high labels share rows 20 to 50.
             addLabel(w, "lblLearner", QStringLiteral("Ann Lee: 6450"), {10, 20, 380, 40});
         },
         {QStringLiteral("lblComputer \"Computer: 7100\""), QStringLiteral("overlaps lblLearner")}},
        {"a label reaching past its window",
         [](QWidget& w) { addLabel(w, "lblTime", QStringLiteral("0:42"), {350, 10, 100, 30}); },
         {QStringLiteral("lblTime \"0:42\""), QStringLiteral("reaches past the window")}},
    };
    for (const Case& c : cases) {
        // Names the case in every failure raised inside the loop.
        SCOPED_TRACE(c.name);
        QWidget window;
        // 400 x 300, so lblTime at x 350 with width 100 ends at 450, past the right edge.
        window.resize(400, 300);
        c.build(window);
        // Faults are matched as substrings of the joined report, so each case names only fragments
        // it can be sure of.
        const QString report = activitytest::textLayoutProblems(window).join('\n');
        if (c.faults.isEmpty()) {
            EXPECT_EQ(report.toStdString(), "");
        }
        for (const QString& fault : c.faults)
            EXPECT_TRUE(report.contains(fault)) << "missing \"" << fault.toStdString() << "\" in:\n" << report.toStdString();
    }
}
