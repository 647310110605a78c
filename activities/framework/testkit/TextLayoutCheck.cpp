/*
 * Finds layout faults in a window's text controls in two passes. The first pass walks each visible
 * text control that is not clipped away. It reports any control that reaches past the window or
 * its parent, any label whose text does not fit, and any push button whose caption is wider than
 * the button. The second pass compares each pair of those controls once and reports where their
 * covered areas intersect. Holder and held, one control array, caller-listed stacked pairs, empty
 * invisible labels and text-less panels wholly behind another control are exempt.
 */
#include "activities/framework/testkit/TextLayoutCheck.h"

#include "activities/framework/windows/PhraseFit.h"

#include "platform/ui/PlainLabel.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <vector>

namespace activitytest {

QStringList longPhrases()
{
    // The sixth entry has no blank, so it offers no word boundary at which a wrapping label could
    // break it.
    return {
        QStringLiteral("Je voudrais réserver une chambre pour deux personnes ce week-end."),
        QStringLiteral("Pourriez-vous m'indiquer le chemin de la gare la plus proche, svp"),
        QStringLiteral("Nous avons visité le musée d'art moderne avec nos grands-parents!"),
        QStringLiteral("L'après-midi, les enfants jouent au ballon dans le jardin public."),
        QStringLiteral("Est-ce que le petit déjeuner est compris dans le prix de la nuit?"),
        QStringLiteral("Anticonstitutionnellementextraordinairementincompréhensiblementss"),
        QStringLiteral("Il faut acheter du pain, du fromage, des œufs et une bouteille..."),
        QStringLiteral("Mon frère aîné travaille à l'hôpital depuis presque quinze années"),
        QStringLiteral("Quelle heure est-il? Le train pour Marseille part dans dix minute"),
        QStringLiteral("Ça m'étonnerait beaucoup qu'il pleuve demain après-midi à Nantes."),
    };
}

QStringList longTranslations()
{
    // The sixth entry has no blank either, so the translation side also has a word that cannot
    // wrap.
    return {
        QStringLiteral("I would like to book a room for two people this coming weekend ok"),
        QStringLiteral("Could you please show me the way to the nearest train station now"),
        QStringLiteral("We visited the museum of modern art together with grandparents!!!"),
        QStringLiteral("In the afternoon the children play ball in the public park nearby"),
        QStringLiteral("Is breakfast included in the price of the night, or is it extra??"),
        QStringLiteral("Incomprehensiblyextraordinarilyunconstitutionallyoverwhelmingness"),
        QStringLiteral("We must buy bread, cheese, some eggs and a bottle of water, thank"),
        QStringLiteral("My elder brother has worked at the hospital for almost fifteen yr"),
        QStringLiteral("What time is it? The train to Marseille leaves in ten minutes, go"),
        QStringLiteral("I would be very surprised if it rained tomorrow afternoon, Nantes"),
    };
}

namespace {

// A control that shows a text or takes one: labels (pictures aside), buttons, line edits.
bool isTextControl(const QWidget& widget)
{
    // A label counts only while it shows text rather than a pixmap, picture or movie; every button
    // and line edit counts whatever its text.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->pixmap().isNull() && label->picture().isNull() && !label->movie();
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget);
}

// Null both for non-labels and for labels with empty text, so callers use it as a test and a cast
// at once.
const QLabel* textLabel(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label && !label->text().isEmpty() ? label : nullptr;
}

// Falls back to the class name when the object has no name and appends the text with line breaks
// folded to single spaces, e.g. lblAnswer "The phrase was: rose" for "The phrase was:\r\nrose".
QString describe(const QWidget& widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    const QString name = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                       : widget.objectName();
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text.simplified());
}

QString rectText(const QRect& rect)
{
    // Written as (x,y wxh), e.g. (350,10 100x30).
    return QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect inWindow(const QWidget& widget, const QWidget& window, const QRect& local)
{
    // Shifts a rectangle given in the widget's own coordinates by the widget's origin mapped into
    // the window, giving window coordinates.
    return local.translated(widget.mapTo(&window, QPoint(0, 0)));
}

// Where a control may cover another: a label's text where it is painted (a label
// with no text may be a tile or panel, so all of it), any other control whole.
QRect coveredRect(const QWidget& widget, const QWidget& window)
{
    if (const QLabel* label = textLabel(widget)) {
        // Intersecting with the label's rect keeps the covered area inside the label, so text
        // spilling past the label does not widen it.
        const QRect text = platform::ui::labelTextLayout(*label, label->font(), label->text()).paintedRect().toAlignedRect();
        return inWindow(widget, window, text & label->rect());
    }
    return inWindow(widget, window, widget.rect());
}

// Elements of one control array ("lblLetter", "lblLetter_3") are laid out by
// their own rule and may touch.
QString arrayName(const QWidget& widget)
{
    const QString name = widget.objectName();
    // For "lblLetter_3" the cut is at 9 and "3" parses, giving "lblLetter"; "lbl_x" keeps its
    // whole name, and cut > 0 ignores a leading underscore.
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    bool number = false;
    if (cut > 0) name.mid(cut + 1).toInt(&number);
    return number ? name.left(cut) : name;
}

// A label with no text that holds another control's whole place is a panel behind it.
bool panelBehind(const QWidget& panel, const QRect& panelRect, const QRect& other)
{
    // Uses contains, not intersects: a text-less label that only partly covers the other control
    // still counts as an overlap.
    return qobject_cast<const QLabel*>(&panel) && !textLabel(panel) && panelRect.contains(other);
}

// A label with no text and no background of its own shows nothing.
bool showsNothing(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    // Any one of a fill, a style sheet or a frame makes an empty label visible, so all four
    // conditions must hold.
    return label && !textLabel(widget) && !label->autoFillBackground() && label->styleSheet().isEmpty() &&
           label->frameShape() == QFrame::NoFrame;
}

// A piece the control holding it clips away whole (parked off a play field) shows nothing either.
bool clippedAway(const QWidget& widget, const QWidget& window)
{
    // Checks each level against its parent's rect on the way up to the window; one level lying
    // wholly outside its parent is enough, since that parent clips it and everything inside it.
    for (const QWidget* w = &widget; w != &window && w->parentWidget(); w = w->parentWidget()) {
        if (!w->parentWidget()->rect().intersects(w->geometry())) return true;
    }
    return false;
}

}  // namespace

QStringList textLayoutProblems(const QWidget& window, const std::set<StackedPair>& stacked)
{
    QStringList problems;
    std::vector<const QWidget*> controls;
    // findChildren searches recursively, so controls nested in panels are checked too.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo judges visibility relative to the window, so the check also works before the
        // window is shown.
        if (!widget->isVisibleTo(&window) || widget->isWindow() || !isTextControl(*widget) ||
            clippedAway(*widget, window))
            continue;
        controls.push_back(widget);
        const QRect place = inWindow(*widget, window, widget->rect());
        // Reaching past the window is reported in preference to reaching past the parent; direct
        // children of the window skip the parent test, which the window test already covers.
        if (!window.rect().contains(place))
            problems << QStringLiteral("%1 %2 reaches past the window %3")
                            .arg(describe(*widget), rectText(place), rectText(window.rect()));
        else if (widget->parentWidget() != &window && !widget->parentWidget()->rect().contains(widget->geometry()))
            problems << QStringLiteral("%1 reaches past %2").arg(describe(*widget), describe(*widget->parentWidget()));

        if (const QLabel* label = textLabel(*widget)) {
            if (!activity::labelTextFits(*label, label->font(), label->text())) {
                const QRectF painted =
                    platform::ui::labelTextLayout(*label, label->font(), label->text()).paintedRect();
                problems << QStringLiteral("%1 does not fit its %2 in %3 pt%4: it shows at (%5,%6 %7x%8) of %9")
                                .arg(describe(*label), rectText(label->geometry()))
                                .arg(label->font().pointSizeF())
                                .arg(label->wordWrap() ? QStringLiteral(" wrapped") : QString())
                                .arg(painted.x())
                                .arg(painted.y())
                                .arg(painted.width())
                                .arg(painted.height())
                                .arg(rectText(platform::ui::labelTextRect(*label, label->font())));
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget); button && !button->text().isEmpty()) {
            // Only push buttons are measured, and only the caption's width against the button's
            // whole width.
            if (QFontMetrics(button->font()).horizontalAdvance(button->text()) > button->width())
                problems << QStringLiteral("%1 is wider than its button %2").arg(describe(*button), rectText(button->geometry()));
        }
    }
    const auto isStacked = [&](const QWidget& a, const QWidget& b) {
        // Pairs are looked up in both orders, so a caller lists each stacked pair once, either way
        // round.
        return stacked.count({arrayName(a), arrayName(b)}) || stacked.count({arrayName(b), arrayName(a)});
    };
    // Visits each unordered pair once, j starting after i: ten controls give 45 comparisons.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget& a = *controls[i];
            const QWidget& b = *controls[j];
            if (a.isAncestorOf(&b) || b.isAncestorOf(&a) || arrayName(a) == arrayName(b) || isStacked(a, b) ||
                showsNothing(a) || showsNothing(b))
                continue;
            const QRect ra = coveredRect(a, window);
            const QRect rb = coveredRect(b, window);
            // QRect::intersects needs a shared pixel, so controls that merely touch edge to edge
            // do not overlap.
            if (!ra.intersects(rb) || panelBehind(a, ra, rb) || panelBehind(b, rb, ra)) continue;
            problems << QStringLiteral("%1 %2 overlaps %3 %4").arg(describe(a), rectText(ra), describe(b), rectText(rb));
        }
    }
    return problems;
}

}  // namespace activitytest
