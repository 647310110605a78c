/*
 * Runs the letter-scramble activity as a window: it builds the labels and two timers, creates a
 * ScrambleGame from the activity's phrases when the game starts, and turns mouse events on the
 * board's drag tiles into game calls (canDrag, dragOver, dropOnSlot, dropOnBackground). A drop on
 * a slot is followed by a rolling one-second wait, after which finishDrop judges the board and the
 * right or wrong path runs. Timer1_ steps the per-phrase countdown and Timer3_ the flash after a
 * right answer; time-up and the end of the flash both lead to Add_Time_Bonus, which deals the next
 * phrase or ends the game with a saved score. After each wait, synchronous sound or modal message
 * the code rechecks the window through a QPointer, running() and, where it matters, the game
 * round.
 */
#include "activities/puzzles/05jumbler/window/frmScramble.h"

#include "activities/framework/windows/PhraseFit.h"
#include "activities/framework/windows/ShapeButton.h"
#include "activities/framework/windows/WindowColours.h"
#include "activities/framework/windows/WindowLabels.h"
#include "activities/framework/windows/frmMsg.h"
#include "activities/puzzles/05jumbler/window/JumblerResources.h"
#include "shared/Sound.h"
#include "shared/TileBackground.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Wait.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

using platform::ui::twipsToPixels;

namespace jumbler {

namespace {

// Caption rows of the activity's caption table.
enum Caption {
    // Each value is a row index passed to mCaptions; kContinue serves both the time-up message's
    // button and the score-saving call.
    kTimeUpHeading = 4,
    kContinue = 5,
    kPhraseWas = 6,
    kPraise = 7,
    kPointsWord = 8,
    kSecondsWord = 9,
    kPhrasesLeftWord = 10,
    kTop10 = 11,
};

// Fill painted under the tiled background in paintEvent.
const QColor kFormColour = platform::ui::colorFromNumber(0xFF8080);

// The window's colours.
const QColor kLightText(0xff, 0xff, 0xff);
const QColor kSoftText(0xc5, 0xca, 0xe9);
const QColor kTimerText(0xff, 0xeb, 0x3b);
const QColor kFrameFill(0x28, 0x35, 0x93);
const QColor kPraiseFill(0x1a, 0x23, 0x7e, 215);

}  // namespace

activity::ActivitySetup scrambleSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("05jumbler");
    setup.centring = activity::Centring::AfterCaptions;
    setup.instructions = activity::InstructionRows{13, 12, 2, 3};
    return setup;
}

// Timer1_ drives the countdown at a 1000 interval and Timer3_ the flash at 100; both are switched
// on only later, by syncCountdown and Check_Word_Right.
frmScramble::frmScramble(RandomSource random, QWidget* parent)
    : ActivityWindow(scrambleSetup(), parent),
      random_(std::move(random)),
      board_(this, this),
      background_(scrambleBackground()),
      lblFrame_(activity::makeColouredLabel(this, "lblFrame", 10, false, kLightText)),
      lblTranslation_(activity::makeColouredLabel(this, "lblTranslation", 15, true, kLightText)),
      lblPhrasesleft_(activity::makeColouredLabel(this, "lblPhrasesleft", 10, false, kSoftText)),
      lblTimer_(activity::makeColouredLabel(this, "lblTimer", 26, true, kTimerText)),
      lblPoints_(activity::makeColouredLabel(this, "lblPoints", 26, true, kLightText)),
      lblCapPoints_(activity::makeColouredLabel(this, "lblCapPoints", 10, true, kSoftText)),
      lblCapSeconds_(activity::makeColouredLabel(this, "lblCapSeconds", 10, true, kSoftText)),
      lblMsg_(activity::makeColouredLabel(this, "lblMsg", 48, true, kTimerText)),
      Timer1_(new platform::ui::Timer(1000, false, this)),
      Timer3_(new platform::ui::Timer(100, false, this))
{
    createControls();
    connect(Timer1_, &platform::ui::Timer::timeout, this, &frmScramble::Timer1_Timer);
    connect(Timer3_, &platform::ui::Timer::timeout, this, &frmScramble::Timer3_Timer);
}

frmScramble::~frmScramble() = default;

void frmScramble::createControls()
{
    setObjectName(QStringLiteral("frmScramble"));
    activity::setPanelLook(lblFrame_, kFrameFill, kSoftText, 2, 10);
    activity::setPanelLook(lblMsg_, kPraiseFill, {}, 0, 14);
    // Base size only; placeBottomControls below sets it again, and does so for every phrase.
    setFixedSize(twipsToPixels(layout::kFormSize));
    lblTranslation_->setWordWrap(true);
    lblTimer_->setText(QStringLiteral("00"));
    lblPoints_->setText(QStringLiteral("00"));
    // Words come from the captions once the interface language is known.
    lblMsg_->hide();
    // game_ is still null here, so boardBottom counts as 0 and the controls take their base
    // places.
    placeBottomControls();
}

// The frame and what it holds sit below the board, lower when a long phrase
// needs more room; the window grows with them.
void frmScramble::placeBottomControls()
{
    const int boardBottom = game_ ? game_->boardBottom() : 0;
    // With a board bottom of 3000, a gap of 120 and a frame top of 2800, down is 320 and every
    // bottom control and the window height move by 320; a board ending higher leaves down at 0,
    // never negative.
    const int down = std::max(0, boardBottom + layout::kBoardToFrameGap - layout::kFrame.top());
    const QPoint shift(0, down);
    lblFrame_->setGeometry(twipsToPixels(layout::kFrame.translated(shift)));
    lblTranslation_->setGeometry(twipsToPixels(layout::kTranslation.translated(shift)));
    lblPhrasesleft_->setGeometry(twipsToPixels(layout::kPhrasesLeft.translated(shift)));
    lblCapSeconds_->setGeometry(twipsToPixels(layout::kCapSeconds.translated(shift)));
    lblTimer_->setGeometry(twipsToPixels(layout::kTimerBox.translated(shift)));
    lblCapPoints_->setGeometry(twipsToPixels(layout::kCapPoints.translated(shift)));
    lblPoints_->setGeometry(twipsToPixels(layout::kPointsBox.translated(shift)));
    // The praise box keeps its fixed place whatever the shift.
    lblMsg_->setGeometry(twipsToPixels(layout::kPraiseBox));
    setFixedSize(twipsToPixels(QSize(layout::kFormSize.width(), layout::kFormSize.height() + down)));
}

// Captions can be read here, unlike in the constructor; lblPhrasesleft_ gets its word later, in
// showCounters.
void frmScramble::setUpActivity()
{
    lblCapPoints_->setText(mCaptions(kPointsWord));
    lblCapSeconds_->setText(mCaptions(kSecondsWord));
    // Hidden until the first right answer, but screen readers name it from the start.
    lblMsg_->setText(mCaptions(kPraise));
}

void frmScramble::startGame() { New_Game(); }

void frmScramble::New_Game()
{
    std::vector<ScramblePhrase> phrases;
    for (const activity::ActivityPhrase& p : this->phrases()) {
        phrases.push_back({p.text1, p.text2});
    }
    // Replaces any earlier game; the counters are zeroed before newGame deals and Next_Word shows
    // the first phrase.
    game_ = std::make_unique<ScrambleGame>(std::move(phrases), random_);
    lblPoints_->setText(QStringLiteral("0"));
    lblTimer_->setText(QStringLiteral("0"));
    game_->newGame();
    Next_Word();
}

// Shows the phrase the game has just dealt and starts its countdown; a phrase
// without letters has run out of time already.
void frmScramble::Next_Word()
{
    // A tile still held from the previous phrase is let go before the board is rebuilt for the new
    // one.
    cancelDrag();
    lblMsg_->hide();
    board_.rebuild(*game_);
    // Runs after the game has dealt, so the frame moves for the new phrase's board height.
    placeBottomControls();
    lblTranslation_->setText(game_->currentPhrase().translation);
    activity::fitPhraseLabel(lblTranslation_, {lblTranslation_->text()});
    showCounters();
    syncCountdown();
    update();
    if (game_->stage() == Stage::TimedOut)
        timeUp();
}

// Passes dragTile_ (-1 for none) so the board knows which tile is held.
void frmScramble::showBoard() { board_.refresh(*game_, dragTile_); }

void frmScramble::showCounters()
{
    lblTimer_->setText(QString::number(game_->secondsLeft()));
    lblPoints_->setText(QString::number(game_->points()));
    // With 3 phrases left this reads "3", two blanks, then the caption word.
    lblPhrasesleft_->setText(QString::number(game_->phrasesLeftShown()) + QStringLiteral("  ") +
                             mCaptions(kPhrasesLeftWord));
}

// Called after every change that may stop or restart the clock; it also keeps Timer1_ off before a
// game and once the activity is ending.
void frmScramble::syncCountdown() { Timer1_->setEnabled(running() && game_->countdownRunning()); }

bool frmScramble::eventFilter(QObject* watched, QEvent* event)
{
    // tileIndexOf gives -1 for anything but a drag tile, whose events go to the base filter
    // untouched.
    const int tile = board_.tileIndexOf(watched);
    if (tile < 0)
        return ActivityWindow::eventFilter(watched, event);
    // Positions in the window, whichever tile the event reached.
    const auto windowPoint = [&] {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return board_.lblDrag(tile)->mapTo(this, mouse->position().toPoint());
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // a quick second press starts a drag as well
        lblDrag_MouseDown(tile, windowPoint());
        // Returning true keeps the label itself from handling the mouse event.
        return true;
    case QEvent::MouseMove:
        lblDrag_MouseMove(windowPoint());
        return true;
    case QEvent::MouseButtonRelease:
        lblDrag_MouseUp(windowPoint());
        return true;
    default:
        return ActivityWindow::eventFilter(watched, event);
    }
}

void frmScramble::lblDrag_MouseDown(int tile, QPoint windowPoint)
{
    // Ignored while a tile is already held, so a second press during a drag never switches tiles;
    // canDrag lets the game refuse a tile.
    if (!running() || dragTile_ >= 0 || !game_->canDrag(tile))
        return;
    QLabel* label = board_.lblDrag(tile);
    dragTile_ = tile;
    // Move and release events compare this round with the game's, so a drag begun before a new
    // phrase was dealt does nothing more.
    dragRound_ = game_->round();
    // Pressing at (130, 40) on a tile whose top-left is (120, 30) keeps (10, 10), so the tile
    // follows the pointer without jumping to it.
    grabOffset_ = windowPoint - label->pos();
    label->raise();
    label->setCursor(Qt::ClosedHandCursor);
}

void frmScramble::lblDrag_MouseMove(QPoint windowPoint)
{
    if (dragTile_ < 0 || !running() || dragRound_ != game_->round())
        return;
    board_.lblDrag(dragTile_)->move(windowPoint - grabOffset_);
    // slotAt works in twips, hence the conversion; -1 means the pointer is over no slot.
    const int slot = game_->slotAt(platform::ui::pixelsToTwips(windowPoint));
    if (slot >= 0) {
        // Only hovering over a slot tells the game, which may rearrange the tiles, so the board is
        // redrawn.
        game_->dragOver(slot);
        showBoard();
    }
}

void frmScramble::cancelDrag()
{
    // The cursor is restored only when the label still exists; dragTile_ is cleared in every case
    // and is the only mark that no tile is held.
    if (dragTile_ >= 0) {
        if (QLabel* label = board_.lblDrag(dragTile_))
            label->setCursor(Qt::OpenHandCursor);
    }
    dragTile_ = -1;
}

// The drop: on a slot, on the bare window, or on another control (nothing).
void frmScramble::lblDrag_MouseUp(QPoint windowPoint)
{
    // Read before cancelDrag, which resets dragTile_ to -1.
    const int tile = dragTile_;
    const bool current = tile >= 0 && running() && dragRound_ == game_->round();
    cancelDrag();
    if (!current)
        return;
    const int slot = game_->slotAt(platform::ui::pixelsToTwips(windowPoint));
    if (slot >= 0)
        lblLetter_DragDrop(tile, slot);
    else if (rect().contains(windowPoint) && !isOtherControlAt(windowPoint, tile))
        Form_DragDrop(tile, windowPoint);
    else
        showBoard();  // the tile goes back to where it lay
}

bool frmScramble::isOtherControlAt(QPoint windowPoint, int draggedTile) const
{
    // Only direct children are looked at; any visible one under the point, other than a board slot
    // or the tile being dropped, blocks the drop.
    for (const QObject* child : children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || !widget->isVisible() || !widget->geometry().contains(windowPoint))
            continue;
        if (board_.isSlot(widget) || widget == board_.lblDrag(draggedTile))
            continue;
        return true;
    }
    return false;
}

void frmScramble::lblLetter_DragDrop(int tile, int slot)
{
    // No ticket means the game refused the drop; the board is still redrawn to show the game's
    // layout again.
    const std::optional<DropTicket> ticket = game_->dropOnSlot(tile, slot);
    showBoard();
    if (!ticket)
        return;
    board_.lblDrag(tile)->raise();
    // An accepted drop may stop or restart the countdown.
    syncCountdown();
    shared::Play_Wave_Resource(QStringLiteral("Pop"), shared::kSoundAsync);
    // Each accepted drop overwrites latestDrop_, so the judgement uses the newest ticket, not
    // necessarily this call's own.
    latestDrop_ = *ticket;
    // Tiles go on moving during the wait. A drop made meanwhile pushes the one
    // wait back and returns at once, however quick the drops come, so the board
    // is judged once, a second after its latest drop, by the drop that waited.
    const QPointer<frmScramble> self(this);
    // self catches the window being destroyed during the wait, running() the activity ending.
    if (!dropWait_.wait(1) || !self || !running())
        return;
    const DropTicket latest = latestDrop_;
    const Judgement judgement = game_->finishDrop(latest);
    // Any other judgement leaves the board as it is with no sound.
    if (judgement == Judgement::Right)
        Check_Word_Right(latest.round);
    else if (judgement == Judgement::Wrong)
        Check_Word_Wrong();
}

// round is the judged ticket's round; if the game's round differs after the pause or after the
// recording, the phrase has moved on and this path stops.
void frmScramble::Check_Word_Right(std::uint64_t round)
{
    cancelDrag();  // a tile picked up during the wait falls back on its slot
    showBoard();
    shared::Play_Wave_Resource(QStringLiteral("CorrectBeep"), shared::kSoundAsync);
    lblMsg_->setText(mCaptions(kPraise));
    lblMsg_->show();
    lblMsg_->raise();
    const QPointer<frmScramble> self(this);
    platform::ui::waitSeconds(1);
    if (!self || !running() || game_->round() != round)
        return;
    // The phrase's own recording, played synchronously, hence the same checks again afterwards.
    shared::Play_Sound_File(phraseAt(game_->phraseIndex()).sound, shared::kSoundSync);
    if (!self || !running() || game_->round() != round)
        return;
    syncCountdown();
    // Starts the flash; Timer3_Timer adds the time bonus once flashTick reports it over.
    Timer3_->setEnabled(true);
}

void frmScramble::Check_Word_Wrong()
{
    showBoard();
    // The buzzer plays synchronously, so running() is rechecked before the clock is restarted.
    shared::Play_Wave_Resource(QStringLiteral("Buzzer"), shared::kSoundSync);
    if (!running())
        return;
    syncCountdown();
}

void frmScramble::Form_DragDrop(int tile, QPoint windowPoint)
{
    // dropOnBackground takes twips; only an accepted drop raises the tile and touches the clock.
    if (game_->dropOnBackground(tile, platform::ui::pixelsToTwips(windowPoint))) {
        board_.lblDrag(tile)->raise();
        syncCountdown();  // a right board left before its judgement runs on the clock again
    }
    showBoard();
}

void frmScramble::Timer1_Timer()
{
    if (!running())
        return;
    // tick counts down one second and reports whether time ran out; the label is refreshed either
    // way.
    const bool timeRanOut = game_->tick();
    lblTimer_->setText(QString::number(game_->secondsLeft()));
    if (!timeRanOut)
        return;
    // Stops Timer1_ before the modal message so no further tick arrives during it.
    syncCountdown();
    timeUp();
}

// Reached from Timer1_ or from Next_Word when the phrase is dealt already timed out; after the
// message it goes on to Add_Time_Bonus like a finished flash.
void frmScramble::timeUp()
{
    cancelDrag();
    showBoard();
    shared::Play_Wave_Resource(QStringLiteral("TimesUP"), shared::kSoundSync);
    if (!running())  // closed while it sounded
        return;
    const QPointer<frmScramble> self(this);
    {
        frmMsg message(this);
        message.lblMsg()->setText(mCaptions(kTimeUpHeading));
        // The leading line break moves the button caption down a line.
        message.lblOK()->setText(QStringLiteral("\r\n") + mCaptions(kContinue));
        message.lblAnswer()->setText(mCaptions(kPhraseWas) + QStringLiteral("\r\n") + game_->currentPhrase().text);
        QFont answerFont = message.lblAnswer()->font();
        answerFont.setPointSize(16);
        message.lblAnswer()->setFont(answerFont);
        message.showModal();
    }
    if (!self || !running())
        return;
    Add_Time_Bonus();
}

void frmScramble::Timer3_Timer()
{
    if (!running())
        return;
    // flashTick is true while the flash goes on; each such tick only redraws.
    if (game_->flashTick()) {
        showBoard();
        return;
    }
    Timer3_->setEnabled(false);
    Add_Time_Bonus();
}

// Ignored changes nothing; NextPhrase shows the phrase just dealt; GameOver stops both timers and
// saves the points with the top-10 and continue captions and a " points" suffix.
void frmScramble::Add_Time_Bonus()
{
    switch (game_->addTimeBonus()) {
    case AfterBonus::Ignored:
        return;
    case AfterBonus::NextPhrase:
        Next_Word();
        return;
    case AfterBonus::GameOver:
        showCounters();
        Timer1_->setEnabled(false);
        Timer3_->setEnabled(false);
        saveNumberScore(game_->points(), kTop10, kContinue, QStringLiteral(" ") + mCaptions(kPointsWord));
        return;
    }
}

void frmScramble::paintEvent(QPaintEvent*)
{
    {
        // The painter is scoped so it has ended before TileBackground paints the same widget, as
        // Qt allows one active painter per device.
        QPainter painter(this);
        painter.fillRect(rect(), kFormColour);
    }
    shared::TileBackground(*this, background_);
}

void frmScramble::closeEvent(QCloseEvent* event)
{
    // Both timers stop so no tick reaches a closing window.
    Timer1_->setEnabled(false);
    Timer3_->setEnabled(false);
    ActivityWindow::closeEvent(event);
}

}  // namespace jumbler
