/*
 * The top-ten window shown after a save: activity, subject and heading labels, a five-column list,
 * and an OK shape button. setTexts and setItems fill it, and then showModal centres it if asked
 * and runs it modally. OK, Escape and the close box do not close it at once. They call startSlide,
 * which builds a ScoreSlide from the window's position and the direction drawn at construction. A
 * 2 ms timer then steps the slide and moves the window each tick until the slide ends and the
 * dialog accepts.
 */
#include "activities/framework/windows/frmScores.h"

#include "activities/framework/windows/CenterForm.h"
#include "activities/framework/windows/EarlyKeyGuard.h"
#include "activities/framework/windows/ShapeButton.h"
#include "activities/framework/windows/WindowLabels.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <array>

using platform::ui::twipsToPixels;
using platform::ui::twipsToPixelsX;
using platform::ui::twipsToPixelsY;

namespace {

constexpr int kWidthTwips = 6900;
constexpr int kHeightTwips = 6300;
constexpr int kMarginTwips = 300;
constexpr int kLineHeightTwips = 420;
constexpr int kButtonWidthTwips = 1800;
constexpr int kButtonHeightTwips = 660;
constexpr int kSlideIntervalMs = 2;

// Columns: position, name, score, date, time.
constexpr std::array<int, 5> kColumnTwips{600, 1700, 1200, 1200, 1300};
// Stored as plain Int so the array can be constexpr; setItems turns each value back into
// Qt::Alignment.
constexpr std::array<Qt::Alignment::Int, 5> kColumnAlign{
    Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
    Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter};

}  // namespace

frmScores::frmScores(platform::RandomSource random01, bool centre)
    : activity::FrameworkDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      lblActivity_(activity::makeWindowLabel(this, "lblActivity", 16, true)),
      lblSubject_(activity::makeWindowLabel(this, "lblSubject", 12, false)),
      lblTop10_(activity::makeWindowLabel(this, "lblTop10", 12, true)),
      ListView1_(new QTreeWidget(this)),
      lblBegin_(new activity::ShapeButton(this)),
      Timer1_(new platform::ui::Timer(kSlideIntervalMs, false, this)),
      direction_(activity::ScoreSlide::directionFor(random01.next())),
      centre_(centre)
{
    // No parent: the score window stays usable whatever the activity does to its own window.
    setObjectName(QStringLiteral("frmScores"));
    // A key still held or pressed for the game does not close it unread.
    new activity::EarlyKeyGuard(*this);
    setFixedSize(twipsToPixels(QSize(kWidthTwips, kHeightTwips)));
    lblActivity_->setStyleSheet(QStringLiteral("color: #1d4f7a;"));
    lblTop10_->setStyleSheet(QStringLiteral("color: #7a4a00;"));

    ListView1_->setObjectName(QStringLiteral("ListView1"));
    ListView1_->setColumnCount(static_cast<int>(kColumnTwips.size()));
    ListView1_->setHeaderHidden(true);
    ListView1_->header()->setStretchLastSection(false);  // the name column takes what is left
    ListView1_->setRootIsDecorated(false);
    ListView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list never takes focus, so keys keep reaching the OK button.
    ListView1_->setFocusPolicy(Qt::NoFocus);
    ListView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1_->setAlternatingRowColors(true);
    ListView1_->setStyleSheet(QStringLiteral("QTreeWidget { font-size: 10pt; } QTreeWidget::item { padding: 3px 0px; }"));
    for (int column = 0; column < ListView1_->columnCount(); ++column) {
        // These are only starting widths; fitColumns replaces them whenever items are set.
        ListView1_->setColumnWidth(column, twipsToPixelsX(kColumnTwips[static_cast<std::size_t>(column)]));
    }

    lblBegin_->setObjectName(QStringLiteral("lblBegin"));
    lblBegin_->setText(QStringLiteral("OK"));
    // OK starts the slide instead of accepting, so the window leaves by moving away.
    connect(lblBegin_, &QAbstractButton::clicked, this, &frmScores::startSlide);
    connect(Timer1_, &platform::ui::Timer::timeout, this, &frmScores::slideStep);
    layOut();
}

frmScores::~frmScores() = default;

void frmScores::setTexts(const QString& activityName, const QString& subject, const QString& top10,
                         const QString& beginCaption)
{
    setWindowTitle(activityName);
    lblActivity_->setText(activityName);
    lblSubject_->setText(subject);
    lblTop10_->setText(top10);
    lblBegin_->setText(beginCaption);
}

void frmScores::setItems(const std::vector<activity::ScoreListItem>& items)
{
    // Earlier rows are removed, so a second call replaces the list instead of adding to it.
    ListView1_->clear();
    QTreeWidgetItem* selected = nullptr;
    for (const activity::ScoreListItem& line : items) {
        auto* item = new QTreeWidgetItem(ListView1_, {line.position, line.name, line.score, line.date, line.time});
        for (int column = 0; column < item->columnCount(); ++column) {
            item->setTextAlignment(column, Qt::Alignment(kColumnAlign[static_cast<std::size_t>(column)]));
        }
        // If several lines were flagged, the last one wins.
        if (line.selected) selected = item;
    }
    // Widths depend on the texts and on whether the rows overflow, so fitting has to follow the
    // filling.
    fitColumns();
    ListView1_->clearSelection();
    // With no current item, no row is highlighted except the flagged one; with no flag, no row is.
    ListView1_->setCurrentItem(nullptr);
    if (selected) {
        selected->setSelected(true);
        // A new row low in a long list is scrolled into view.
        ListView1_->scrollToItem(selected);
    }
}

// Position, score, date and time take the width their texts need; the name,
// the one text of any length, takes what they leave, down to a minimum.
void frmScores::fitColumns()
{
    constexpr int kNameColumn = 1;
    constexpr int kMinimumNameTwips = 1000;
    // The list's font comes from its style sheet, and the window may not be
    // shown yet: its viewport is measured from the list's own size.
    ListView1_->ensurePolished();
    const QSize viewport = ListView1_->maximumViewportSize();
    int available = viewport.width();
    const int rows = ListView1_->topLevelItemCount();
    // The scroll bar's width is reserved only when the rows would overflow: 10 rows of 20 px need
    // 200 px, so with a 180 px viewport the bar's width is taken off the available width.
    if (rows > 0 && rows * ListView1_->sizeHintForRow(0) > viewport.height())
        available -= ListView1_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ListView1_->columnCount(); ++column) {
        if (column == kNameColumn) continue;
        ListView1_->resizeColumnToContents(column);
        // Each fitted column gets 120 twips more than its texts need, so neighbouring cells do not
        // touch.
        const int width = ListView1_->columnWidth(column) + twipsToPixelsX(120);
        ListView1_->setColumnWidth(column, width);
        available -= width;
    }
    // The name column takes what is left but never less than 1000 twips, so wide other columns can
    // make the total exceed the viewport.
    ListView1_->setColumnWidth(kNameColumn, std::max(twipsToPixelsX(kMinimumNameTwips), available));
}

void frmScores::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    // With centring off, the window stays where it was made.
    if (centre_) activity::Center_Form(*this);
    // The OK button has the focus, so Space presses it.
    lblBegin_->setFocus();
    exec();
}

void frmScores::startSlide()
{
    // A second OK or Escape during a slide does nothing, rather than restarting the slide from
    // wherever the window has moved to.
    if (slide_) return;
    // The slide starts from the window's current position, converted to twips because the slide
    // steps in twips.
    slide_.emplace(direction_, platform::ui::pixelsToTwips(pos()));
    Timer1_->setEnabled(true);
}

void frmScores::slideStep()
{
    if (!slide_) return;
    const bool ended = slide_->step();
    // The twip position is converted back to pixels on every tick.
    move(platform::ui::twipsToPixels(slide_->positionTwips()));
    if (ended) {
        // The timer stops before accept, so no further step runs on the closing window.
        Timer1_->setEnabled(false);
        accept();
    }
}

void frmScores::reject()
{
    // Escape and the close box leave the way OK does.
    startSlide();
}

void frmScores::layOut()
{
    const int margin = twipsToPixelsX(kMarginTwips);
    const int line = twipsToPixelsY(kLineHeightTwips);
    const QSize button = twipsToPixels(QSize(kButtonWidthTwips, kButtonHeightTwips));
    const int inner = width() - 2 * margin;
    // The activity label is a third of a line taller for its larger font; the next labels stack
    // directly under it.
    lblActivity_->setGeometry(margin, margin / 2, inner, line + line / 3);
    lblSubject_->setGeometry(margin, margin / 2 + line + line / 3, inner, line);
    lblTop10_->setGeometry(margin, margin / 2 + 2 * line + line / 2, inner, line);
    // The list starts three and a half lines plus half a margin from the top, just below the
    // heading.
    const int listTop = margin / 2 + 3 * line + line / 2;
    const int buttonTop = height() - margin - button.height();
    // The list fills down to half a margin above the button, clamped at zero height.
    ListView1_->setGeometry(margin, listTop, inner, std::max(0, buttonTop - margin / 2 - listTop));
    lblBegin_->setGeometry((width() - button.width()) / 2, buttonTop, button.width(), button.height());
}
