/*
 * Draws the desert for a PopperGame that it only reads, and keeps one QLabel per falling word.
 * showState grows the label list as needed and hides labels beyond the word count or for removed
 * words. It then colours shot words red and places each label from its twip box. paintEvent draws
 * sand, cacti, gunslingers and flying bullets from the game's pieces. pixelRect converts every
 * position from twips.
 */
#include "activities/arcade/13popper/window/DesertView.h"

#include "activities/framework/windows/WindowColours.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TranslatedName.h"
#include "platform/ui/Twips.h"

#include <QFontMetrics>
#include <QPainter>

namespace popper {

namespace {
const QColor kSand(255, 255, 192);
const QColor kInPlay(0, 128, 0);
const QColor kShot(255, 0, 0);
}  // namespace

QRect pixelRect(const layout::Piece& piece)
{
    return platform::ui::twipsToPixels(QRect(piece.left, piece.top, piece.width, piece.height));
}

DesertView::DesertView(QWidget* parent) : QWidget(parent), pictures_(PopperPictures::load())
{
    setObjectName(QStringLiteral("picDesert"));
    platform::ui::setTranslatedAccessibleName(this, "Popper", QT_TRANSLATE_NOOP("Popper", "Desert"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Label 0 exists from the start, as the layout origin of the others.
    labels_.append(makeWordLabel());
    labels_[0]->hide();
}

QLabel* DesertView::makeWordLabel()
{
    // Names follow the label's index, lblword0, lblword1 and so on.
    auto* label = platform::ui::makePlainLabel(this, QStringLiteral("lblword%1").arg(labels_.size()), 9.75, true,
                                               Qt::AlignCenter);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QRect DesertView::labelRect(const FallingWord& word) const
{
    // Bullets hit the word's box alone; a long word spills out of it on both
    // sides so that it can still be read whole.
    const QRect box = pixelRect(word.box);
    // Every label is made here with the same font, so label 0 measures for all. With a 100 px
    // caption in an 80 px box the spill is 20, widening the label 10 on each side. A spill of 21
    // widens it 11 on each side, so the label is never narrower than its text.
    const int spill = QFontMetrics(labels_[0]->font()).horizontalAdvance(word.caption) - box.width();
    return spill > 0 ? box.adjusted(-(spill + 1) / 2, 0, (spill + 1) / 2, 0) : box;
}

void DesertView::setGame(const PopperGame* game)
{
    game_ = game;
    showState();
}

void DesertView::showState()
{
    const QList<FallingWord> noWords;
    const QList<FallingWord>& words = game_ ? game_->words() : noWords;
    // Labels are never deleted; when a shorter phrase follows, the extra ones are only hidden.
    while (labels_.size() < words.size())
        labels_.append(makeWordLabel());
    for (qsizetype i = 0; i < labels_.size(); ++i) {
        QLabel* label = labels_[i];
        if (i >= words.size() || !words[i].visible) {
            label->hide();
            continue;
        }
        const FallingWord& word = words[i];
        // setText runs only when the caption has changed.
        if (label->text() != word.caption)
            label->setText(word.caption);
        activity::setTextColour(label, word.shot ? kShot : kInPlay);
        label->setGeometry(labelRect(word));
        label->show();
    }
    // Schedules a repaint so moved pieces are drawn again.
    update();
}

void DesertView::drawPiece(QPainter& painter, const QPixmap& picture, const layout::Piece& piece) const
{
    painter.drawPixmap(pixelRect(piece), picture);
}

void DesertView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kSand);
    // Without a game only the sand is drawn.
    if (!game_)
        return;
    for (int k = 0; k < 4; ++k)
        drawPiece(painter, pictures_.cactus, game_->cactus(k));
    const bool learnerDown = game_->state() == PopperGame::State::LearnerShot;
    layout::Piece learner = game_->learner();
    // The grave image is drawn at the computer's width.
    if (learnerDown)
        learner.width = layout::kComputer.width;  // the grave is square
    drawPiece(painter, learnerDown ? pictures_.rip : pictures_.lefty, learner);
    // The computer shows the grave from the moment it is shot until Lay_Out_Phrase clears
    // computerShot_.
    drawPiece(painter, game_->computerShot() ? pictures_.rip : pictures_.righty, game_->computer());
    for (int b = 0; b < layout::kBulletSlots; ++b) {
        if (game_->learnerBullet(b).inFlight)
            drawPiece(painter, pictures_.lbullet, game_->learnerBullet(b).box);
        if (game_->computerBullet(b).inFlight)
            drawPiece(painter, pictures_.rbullet, game_->computerBullet(b).box);
    }
}

}  // namespace popper
