/*
 * Shows the flash cards of a CardDeck in a window: the arrows call next or previous and start one
 * of two slide timers. Each tick moves the card frame to the deck's Left and refreshes the text at
 * the wrap. The turn and listen buttons act on the current card. The mode button toggles auto_; in
 * automatic mode Timer4 runs the moves of kAutoStep, waiting between them and re-checking the
 * ticket after each wait. The deck is built in afterCaptions and must exist before setUpActivity
 * and any click or tick.
 */
#include "activities/drills/01cardflip/window/frmCardflip.h"

#include "activities/drills/01cardflip/rules/CardflipLayout.h"
#include "activities/framework/windows/WindowColours.h"
#include "shared/Sound.h"
#include "platform/ui/Colors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/PlaceControl.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgPicture.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Wait.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QTransform>

using platform::ui::twipsToPixels;

namespace cardflip {

namespace {

// Caption rows of the activity's caption table.
enum Caption {
    // Rows looked up with mCaptions; the arrow captions become their accessible names.
    kAutomaticButton = 3,
    kBeforeFirstCard = 4,
    kFrontLabel = 5,
    kListenButton = 6,
    kManualButton = 8,
    kNextArrow = 9,  // the arrows' names for screen readers
    kPreviousArrow = 10,
    kBackLabel = 11,
    kTurnButton = 12,
    kListenBeforeFirstCard = 15,
};

// Both slide timers use this interval; a slide takes about 40 ticks.
constexpr int kSlideIntervalMs = 1;

// Only one arrow image exists; the left-pointing one is its horizontal mirror.
QPixmap arrowPicture(bool pressed, bool pointingLeft)
{
    const int side = platform::ui::twipsToPixelsX(layout::kArrowSize);
    const QPixmap picture = platform::ui::pictureResource(
        pressed ? QStringLiteral("arrow-pressed.svg") : QStringLiteral("arrow.svg"), QSize(side, side));
    return pointingLeft ? picture.transformed(QTransform::fromScale(-1, 1)) : picture;
}

}  // namespace

activity::ActivitySetup cardflipSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("01cardflip");
    setup.centring = activity::Centring::None;
    setup.instructions = activity::InstructionRows{13, 14, 2, 7};
    return setup;
}

frmCardflip::frmCardflip(platform::RandomSource random, QWidget* parent)
    : ActivityWindow(cardflipSetup(), parent),
      random_(std::move(random)),
      Picture1_(new QFrame(this)),
      lblPhrase_(new platform::ui::PlainLabel(Picture1_)),
      lblFrontBack_(new platform::ui::PlainLabel(Picture1_)),
      lblCounter_(new platform::ui::PlainLabel(this)),
      btnNext_(new platform::ui::PictureButton(QString(), this)),
      btnPrev_(new platform::ui::PictureButton(QString(), this)),
      btnSayPhrase_(new QPushButton(this)),
      btnFrontBack_(new QPushButton(this)),
      Command1_(new QPushButton(this)),
      Timer1_(new platform::ui::Timer(kSlideIntervalMs, false, this)),
      Timer2_(new platform::ui::Timer(kSlideIntervalMs, false, this)),
      Timer4_(new platform::ui::Timer(kAutoIntervalMs, false, this))
{
    setObjectName(QStringLiteral("frmCardflip"));
    // A different colour each run, drawn before anything else.
    background_ = platform::ui::qbColor(random_.below(layout::kBackgroundColours));
    createControls();
    connect(Timer1_, &platform::ui::Timer::timeout, this, &frmCardflip::Timer1_Timer);
    connect(Timer2_, &platform::ui::Timer::timeout, this, &frmCardflip::Timer2_Timer);
    connect(Timer4_, &platform::ui::Timer::timeout, this, &frmCardflip::Timer4_Timer);
    connect(btnNext_, &QAbstractButton::clicked, this, &frmCardflip::btnNext_Click);
    connect(btnPrev_, &QAbstractButton::clicked, this, &frmCardflip::btnPrev_Click);
    connect(btnFrontBack_, &QAbstractButton::clicked, this, &frmCardflip::btnFrontBack_Click);
    connect(btnSayPhrase_, &QAbstractButton::clicked, this, &frmCardflip::btnSayPhrase_Click);
    connect(Command1_, &QAbstractButton::clicked, this, &frmCardflip::Command1_Click);
}

frmCardflip::~frmCardflip() = default;

void frmCardflip::createControls()
{
    using namespace layout;
    using platform::ui::placeControl;
    setFixedSize(twipsToPixels(QSize(kFormWidth, kFormHeight)));

    // The frame starts at the deck's rest Left, kCardRestLeft, so the first slide starts where the
    // card is drawn.
    placeControl(Picture1_, "Picture1", QRect(kCardRestLeft, kCardTop, kCardWidth, kCardHeight));
    Picture1_->setAutoFillBackground(true);
    Picture1_->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: #fffdf5; border: 2px solid #5d4037;"
                                            " border-radius: 12px; }"));
    // Both labels are children of the card frame, so their rectangles are relative to it and they
    // move with it.
    placeControl(lblFrontBack_, "lblFrontBack", QRect(0, kSideLabelTop, kCardWidth, kSideLabelHeight));
    lblFrontBack_->setAlignment(Qt::AlignCenter);
    platform::ui::setFontPoints(lblFrontBack_, kSidePoints, true);
    activity::setTextColour(lblFrontBack_, QColor(0x6d, 0x4c, 0x41));
    placeControl(lblPhrase_, "lblPhrase",
                 QRect(kPhraseMargin, kPhraseTop, kCardWidth - 2 * kPhraseMargin, kCardHeight - kPhraseTop - kPhraseMargin));
    lblPhrase_->setAlignment(Qt::AlignCenter);
    lblPhrase_->setWordWrap(true);
    platform::ui::setFontPoints(lblPhrase_, kPhrasePoints, true);
    // Starts in the front colour, matching the deck's initial colour.
    activity::setTextColour(lblPhrase_, platform::ui::colorFromNumber(kFrontColour));

    placeControl(btnPrev_, "btnPrev", QRect(kPrevLeft, kArrowTop, kArrowSize, kArrowSize));
    placeControl(btnNext_, "btnNext", QRect(kNextLeft, kArrowTop, kArrowSize, kArrowSize));
    btnPrev_->setPictures(arrowPicture(false, true), {}, arrowPicture(true, true));
    btnNext_->setPictures(arrowPicture(false, false), {}, arrowPicture(true, false));
    btnPrev_->setFocusPolicy(Qt::StrongFocus);
    btnNext_->setFocusPolicy(Qt::StrongFocus);
    // The card passes under the arrows.
    btnPrev_->raise();
    btnNext_->raise();

    placeControl(lblCounter_, "lblCounter",
                 QRect((kFormWidth - kCounterWidth) / 2, kCounterTop, kCounterWidth, kCounterHeight));
    lblCounter_->setAlignment(Qt::AlignCenter);
    lblCounter_->setAutoFillBackground(true);
    lblCounter_->setStyleSheet(QStringLiteral("background: #ffffff; color: #263238; border-radius: 6px;"));
    platform::ui::setFontPoints(lblCounter_, kCounterPoints, true);

    // Three equal buttons and two gaps, centred on the form; they are placed left to right as
    // turn, listen, mode.
    const int rowWidth = 3 * kButtonWidth + 2 * kButtonGap;
    int left = (kFormWidth - rowWidth) / 2;
    for (auto [button, name] : {std::pair{btnFrontBack_, "btnFrontBack"}, std::pair{btnSayPhrase_, "btnSayPhrase"},
                                std::pair{Command1_, "Command1"}}) {
        placeControl(button, name, QRect(left, kButtonTop, kButtonWidth, kButtonHeight));
        platform::ui::setFontPoints(button, kButtonPoints, true);
        left += kButtonWidth + kButtonGap;
    }
}

bool frmCardflip::afterCaptions()
{
    std::vector<FlashCard> cards;
    for (const activity::ActivityPhrase& phrase : phrases()) {
        // text1 is the phrase, text2 the translation, and text3 the second translation.
        cards.push_back(FlashCard{phrase.text1, phrase.text2, phrase.text3});
    }
    // CardDeck throws on an empty phrase list.
    deck_ = std::make_unique<CardDeck>(std::move(cards));
    return true;
}

void frmCardflip::setUpActivity()
{
    btnPrev_->setAccessibleName(mCaptions(kPreviousArrow));
    btnNext_->setAccessibleName(mCaptions(kNextArrow));
    lblPhrase_->setText(mCaptions(kBeforeFirstCard));
    lblFrontBack_->setText(mCaptions(kFrontLabel));
    lblFrontBack_->setVisible(true);
    btnSayPhrase_->setText(mCaptions(kListenButton));
    btnFrontBack_->setText(mCaptions(kTurnButton));
    // Uses deck_, so afterCaptions must already have run; before any card this shows "0/" and the
    // count.
    lblCounter_->setText(deck_->counterText());
    showModeButtons();
}

void frmCardflip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
}

void frmCardflip::closeEvent(QCloseEvent* event)
{
    // Stops every timer before the base closes, so no tick reaches the deck afterwards.
    Timer1_->setEnabled(false);
    Timer2_->setEnabled(false);
    Timer4_->setEnabled(false);
    ActivityWindow::closeEvent(event);
}

void frmCardflip::btnNext_Click()
{
    deck_->next();
    // Forward slides run on Timer1; the turn button's state is refreshed too.
    showSlideTimers();
    shared::Play_Wave_Resource(QStringLiteral("flashcard"), shared::kSoundAsync);
}

void frmCardflip::btnPrev_Click()
{
    deck_->previous();
    showSlideTimers();
    shared::Play_Wave_Resource(QStringLiteral("flashcard"), shared::kSoundAsync);
}

void frmCardflip::btnFrontBack_Click()
{
    // The click plays even before the first card, when turn does nothing.
    shared::Play_Wave_Resource(QStringLiteral("click"), shared::kSoundAsync);
    deck_->turn();
    showCard();
}

void frmCardflip::btnSayPhrase_Click()
{
    // Before the first card there is no phrase to play, so the learner gets a message instead.
    if (!deck_->cardIndex()) {
        platform::ui::showMessage(mCaptions(kListenBeforeFirstCard),
                                  platform::ui::MessageIcon::None, platform::ui::MessageButtons::Ok, {}, this);
        return;
    }
    // Plays asynchronously; the automatic PlayPhrase move plays the same file synchronously.
    shared::Play_Sound_File(phraseAt(*deck_->cardIndex()).sound, shared::kSoundAsync);
}

void frmCardflip::Command1_Click()
{
    shared::Play_Wave_Resource(QStringLiteral("click"), shared::kSoundAsync);
    auto_.toggle();
    showModeButtons();
}

void frmCardflip::showModeButtons()
{
    const bool byHand = !auto_.automatic();
    Command1_->setText(mCaptions(byHand ? kAutomaticButton : kManualButton));
    for (QWidget* button : std::initializer_list<QWidget*>{btnNext_, btnPrev_, btnSayPhrase_, btnFrontBack_})
        button->setVisible(byHand);
    // The turn button follows canTurn in both modes, so it is enabled again on returning to manual
    // once a card is shown.
    btnFrontBack_->setEnabled(deck_->canTurn());
    // Timer4 runs only in automatic mode.
    Timer4_->setEnabled(!byHand);
}

void frmCardflip::Timer1_Timer() { slideTick(); }
// Both slide timers share one handler; which one runs tells only the direction.
void frmCardflip::Timer2_Timer() { slideTick(); }

void frmCardflip::slideTick()
{
    const SlideStep step = deck_->slideTick();
    if (step.wrapped) {
        // Text, colour and side label change only at the wrap, with the counter, while the card is
        // off-screen.
        showCard();
        lblCounter_->setText(deck_->counterText());
    }
    Picture1_->move(platform::ui::twipsToPixelsX(deck_->cardLeft()), Picture1_->y());
    if (step.stopped)
        shared::Play_Wave_Resource(QStringLiteral("flashcardstop"), shared::kSoundAsync);
    // After the stop the deck's slide is None, so both slide timers are disabled here.
    showSlideTimers();
}

void frmCardflip::showSlideTimers()
{
    Timer1_->setEnabled(deck_->slide() == Slide::Forward);
    Timer2_->setEnabled(deck_->slide() == Slide::Backward);
    btnFrontBack_->setEnabled(deck_->canTurn());
}

void frmCardflip::showCard()
{
    lblPhrase_->setText(deck_->cardText());
    activity::setTextColour(lblPhrase_, platform::ui::colorFromNumber(deck_->textColour()));
    lblFrontBack_->setText(mCaptions(deck_->side() == Side::Front ? kFrontLabel : kBackLabel));
}

void frmCardflip::Timer4_Timer()
{
    // Without a ticket no step starts, and the tick is ignored.
    const std::optional<AutoTicket> ticket = auto_.beginStep();
    if (!ticket)
        return;
    for (const AutoMove& move : kAutoStep) {
        if (move.waitSecondsBefore > 0) {
            // The wait can let other events run, including a mode switch or a close, hence the
            // check after it.
            platform::ui::waitSeconds(move.waitSecondsBefore);
            // The learner may have gone back to turning by hand, or closed the window.
            if (ending() || !auto_.stands(*ticket))
                return;
        }
        perform(move.action);
    }
    auto_.endStep(*ticket);
}

void frmCardflip::perform(AutoAction action)
{
    switch (action) {
    case AutoAction::NextCard:
        deck_->next();
        // The same sequence as btnNext_Click: the deck moves, Timer1 starts, the slide sound
        // plays.
        showSlideTimers();
        shared::Play_Wave_Resource(QStringLiteral("flashcard"), shared::kSoundAsync);
        break;
    case AutoAction::PlayPhrase:
        // Synchronous, so the next move starts after the phrase ends; a card is current because
        // NextCard has run.
        shared::Play_Sound_File(phraseAt(*deck_->cardIndex()).sound, shared::kSoundSync);
        break;
    case AutoAction::Turn:
        // Reuses the button handler, so each automatic turn also plays a click.
        btnFrontBack_Click();
        break;
    }
}

}  // namespace cardflip
