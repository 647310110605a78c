/*
 * Runs the pairs game on screen by showing the cards, turns and clock of a TwinpickGame and
 * feeding clicks back to it. The order matters: afterStudyList creates the game, setUpActivity
 * builds one face label and one back button per card, and beforeInstructions deals them. An
 * accepted press starts Timer1, which slides the back a step each tick. When the turn is done
 * Timer1 hands over to Timer4, which speaks the phrase, judges the pair and redraws every card.
 * Timer2 runs the clock, and the last pair saves the shown time.
 */
#include "activities/drills/03twinpick/window/frmTwinpick.h"

#include "activities/drills/03twinpick/rules/TwinpickLayout.h"
#include "activities/framework/windows/ClockTime.h"
#include "activities/framework/windows/PhraseFit.h"
#include "activities/framework/windows/WindowColours.h"
#include "activities/framework/windows/WindowLabels.h"
#include "shared/Sound.h"
#include "shared/TileBackground.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgPicture.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>

using platform::ui::PictureButton;
using platform::ui::PlainLabel;
using platform::ui::twipsToPixels;

namespace twinpick {

namespace {

// Caption rows of the activity's caption table.
namespace row {
// Each value is a row number passed to mCaptions; kTop10 and kOkText go to saveTimeScore when the
// game is cleared.
enum Caption {
    kClockHeading = 4,
    kTop10 = 5,
    kOkText = 6,
    kSayName = 9,
    kEffectsName = 10,
    kCardName = 11,
};
}  // namespace row

// Only the size of the twips rectangle is used, so the picture is scaled to exactly fill its
// toggle.
QPixmap icon(const QString& name, const QRect& twips)
{
    return platform::ui::pictureResource(name, twipsToPixels(twips.size()));
}

}  // namespace

// Handed to the ActivityWindow base constructor, so it must be complete before any member of the
// window exists.
activity::ActivitySetup twinpickSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("03twinpick");
    setup.centring = activity::Centring::AfterCaptions;
    setup.instructions = activity::InstructionRows{7, 8, 2, 3};
    return setup;
}

// No cards are made here: their number is known only once afterStudyList has created the game.
frmTwinpick::frmTwinpick(RandomSource random, QWidget* parent)
    : ActivityWindow(twinpickSetup(), parent),
      random_(std::move(random)),
      lblElapsedTime_(activity::makeWindowLabel(this, "lblElapsedTime", 11, true)),
      lblTimer_(activity::makeWindowLabel(this, "lblTimer", 20, true)),
      ImgSay_(new PictureButton(QString(), this)),
      ImgSpeaker_(new PictureButton(QString(), this)),
      Timer1_(new platform::ui::Timer(kTurnIntervalMs, false, this)),
      Timer2_(new platform::ui::Timer(kClockIntervalMs, false, this)),
      Timer4_(new platform::ui::Timer(kPauseIntervalMs, false, this)),
      background_(platform::ui::pictureResource(QStringLiteral("twinpick-background")))
{
    setObjectName(QStringLiteral("frmTwinpick"));
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer2_->setObjectName(QStringLiteral("Timer2"));
    Timer4_->setObjectName(QStringLiteral("Timer4"));
    connect(Timer1_, &platform::ui::Timer::timeout, this, &frmTwinpick::Timer1_Timer);
    connect(Timer2_, &platform::ui::Timer::timeout, this, &frmTwinpick::Timer2_Timer);
    connect(Timer4_, &platform::ui::Timer::timeout, this, &frmTwinpick::Timer4_Timer);
    createControls();
}

frmTwinpick::~frmTwinpick() = default;

void frmTwinpick::createControls()
{
    using namespace layout;
    lblElapsedTime_->setGeometry(twipsToPixels(kElapsedHeading));
    lblTimer_->setGeometry(twipsToPixels(kTimer));
    lblTimer_->setText(elapsed::ElapsedTime().text());
    activity::setTextColour(lblTimer_, Qt::white);
    activity::setTextColour(lblElapsedTime_, Qt::white);

    // Both toggles start checked, so showToggles draws the on pictures first.
    createToggle(ImgSay_, "ImgSay", kSayToggle);
    createToggle(ImgSpeaker_, "ImgSpeaker", kEffectsToggle);
    showToggles();
    setFixedSize(twipsToPixels(QSize(kFormWidth, kFormHeight)));
}

// Pressed and released change the toggle's height and may click. Toggled passes both toggle states
// to the game and redraws both icons.
void frmTwinpick::createToggle(PictureButton* toggle, const char* name, const QRect& twips)
{
    toggle->setObjectName(QString::fromLatin1(name));
    toggle->setGeometry(twipsToPixels(twips));
    toggle->setCheckable(true);
    toggle->setChecked(true);
    toggle->setFocusPolicy(Qt::StrongFocus);
    connect(toggle, &PictureButton::pressed, this, [this, toggle] { toggle_Press(toggle, true); });
    connect(toggle, &PictureButton::released, this, [this, toggle] { toggle_Press(toggle, false); });
    connect(toggle, &PictureButton::toggled, this, [this] {
        // Toggled can fire before the game exists, so the states are only stored once game_ is
        // set.
        if (game_) {
            game_->setSayOn(ImgSay_->isChecked());
            game_->setEffectsOn(ImgSpeaker_->isChecked());
        }
        showToggles();
    });
}

// The face and the back share one rectangle and are never visible together. showCard decides which
// one shows. The back's accessible name numbers cards from 1, so index 0 becomes the caption
// followed by " 1".
void frmTwinpick::createCard(int index, const QPoint& place)
{
    const QRect geometry(twipsToPixels(place), twipsToPixels(layout::kFirstCard.size()));
    auto* face = new PlainLabel(this);
    face->setObjectName(QStringLiteral("lblCard_%1").arg(index));
    face->setGeometry(geometry);
    face->setAlignment(Qt::AlignCenter);
    face->setWordWrap(true);
    face->setMargin(6);
    activity::setPanelLook(face, QColor(0xff, 0xfd, 0xf6), QColor(0xd9, 0xcf, 0xa9), 2, 8);
    activity::setTextColour(face, QColor(0x1f, 0x2d, 0x3a));
    platform::ui::setFontPoints(face, layout::kFacePoints, true);
    lblCard_.push_back(face);

    auto* back = new PictureButton(mCaptions(row::kCardName) + QLatin1Char(' ') + QString::number(index + 1), this);
    back->setObjectName(QStringLiteral("imgCard_%1").arg(index));
    back->setGeometry(geometry);
    back->setFocusPolicy(Qt::StrongFocus);
    // Bound to pressed rather than clicked, so a card reacts on mouse down.
    connect(back, &PictureButton::pressed, this, [this, index] { imgCard_MouseDown(index); });
    imgCard_.push_back(back);
}

// Gives nullptr outside the dealt range, so a caller can count cards by stepping until it gets
// null.
PlainLabel* frmTwinpick::lblCard(int index) const
{
    return index >= 0 && index < static_cast<int>(lblCard_.size()) ? lblCard_[static_cast<std::size_t>(index)] : nullptr;
}

PictureButton* frmTwinpick::imgCard(int index) const
{
    return index >= 0 && index < static_cast<int>(imgCard_.size()) ? imgCard_[static_cast<std::size_t>(index)] : nullptr;
}

// Must run before setUpActivity, which reads cardCount from game_.
void frmTwinpick::afterStudyList()
{
    game_ = std::make_unique<TwinpickGame>(phraseCount(), random_, activity::timeOfDayNow);
}

void frmTwinpick::setUpActivity()
{
    lblElapsedTime_->setText(mCaptions(row::kClockHeading));
    ImgSay_->setText(mCaptions(row::kSayName));
    ImgSay_->setAccessibleName(mCaptions(row::kSayName));
    ImgSpeaker_->setText(mCaptions(row::kEffectsName));
    ImgSpeaker_->setAccessibleName(mCaptions(row::kEffectsName));
    ImgSay_->setChecked(true);
    ImgSpeaker_->setChecked(true);
    // Cards are created once; New_Game only re-deals their text, so the card count stays fixed for
    // the window.
    const std::vector<QPoint> places = layout::cardPlaces(game_->cardCount());
    for (int index = 0; index < game_->cardCount(); ++index)
        createCard(index, places[static_cast<std::size_t>(index)]);
}

// The cards are dealt once the window shows, before the instruction window.
void frmTwinpick::beforeInstructions() { New_Game(); }

// Timers stop before the re-deal, so no turn, pause or clock tick from the old deal acts on the
// new cards.
void frmTwinpick::New_Game()
{
    if (!game_ || ending())
        return;
    stopTimers();
    game_->New_Game();
    lblTimer_->setText(game_->clockText());
    // The back picture's resource name is the game's cardBack number written as text.
    const QPixmap back = platform::ui::pictureResource(QString::number(game_->cardBack()),
                                                       twipsToPixels(layout::kFirstCard.size()));
    for (int index = 0; index < game_->cardCount(); ++index) {
        const Card& card = game_->card(index);
        const activity::ActivityPhrase& phrase = phraseAt(card.phrase);
        // A card shows text2 of its phrase when it is the translation card, and text1 otherwise.
        lblCard(index)->setText(card.translation ? phrase.text2 : phrase.text1);
        activity::fitPhraseLabel(lblCard(index), layout::kFacePoints, {lblCard(index)->text()});
        imgCard(index)->setPictures(back);
        showCard(index);
    }
    showBusy(false);
}

void frmTwinpick::imgCard_MouseDown(int index)
{
    if (!game_ || ending())
        return;
    // A press the game refuses changes nothing on screen, not even the cursor.
    if (!game_->press(index))
        return;
    showBusy(true);
    // The clock follows clockRunning, so the first accepted press starts it and later presses
    // leave it as it is.
    Timer2_->setEnabled(game_->clockRunning());
    // Raised so the sliding back is drawn over its neighbours; Timer4_Timer lowers it again.
    imgCard(index)->raise();
    showCard(index);
    Timer1_->setEnabled(true);
}

void frmTwinpick::Timer1_Timer()
{
    if (!game_ || ending())
        return;
    // The card is read before turnTick, and the tick's sound is played even when no card is
    // current.
    const int index = game_->currentCard();
    const TurnStep step = game_->turnTick();
    if (index < 0)
        return;
    if (!step.sound.isEmpty())
        shared::Play_Wave_Resource(step.sound, shared::kSoundAsync);
    PictureButton* back = imgCard(index);
    if (!step.done) {
        // Each step offsets the back up and left of its face by step.slide twips in both
        // directions; a slide of 500 moves it 500 twips each way.
        back->move(lblCard(index)->pos() - twipsToPixels(QPoint(step.slide, step.slide)));
        return;
    }
    back->move(lblCard(index)->pos());
    showCard(index);
    Timer1_->setEnabled(false);
    // The face stays up for one Timer4 interval before the pair is judged.
    Timer4_->setEnabled(true);
}

void frmTwinpick::Timer4_Timer()
{
    // The pause is over before the phrase plays, so it cannot tick again meanwhile.
    Timer4_->setEnabled(false);
    if (!game_ || ending())
        return;
    if (const std::optional<int> phrase = game_->phraseToSay()) {
        shared::Play_Sound_File(phraseAt(*phrase).sound, shared::kSoundSync);
        // The synchronous phrase can take long enough for the window to start closing, so ending
        // is checked again before judging.
        if (ending())
            return;
    }
    const int index = game_->currentCard();
    const JudgeStep step = game_->Judge_Pair();
    if (!step.sound.isEmpty())
        shared::Play_Wave_Resource(step.sound, shared::kSoundAsync);
    // All cards are redrawn because a judgement can change two cards at once: a miss turns both
    // back down, and a pair removes both.
    for (int card = 0; card < game_->cardCount(); ++card)
        showCard(card);
    if (index >= 0)
        imgCard(index)->lower();
    showBusy(false);
    // Stopping the timers first keeps the clock from changing the text that is stored, for example
    // "00:00:07".
    if (step.judgement == Judgement::Cleared) {
        stopTimers();
        // Saving the score ends the program: nothing of the game runs after it.
        saveTimeScore(lblTimer_->text(), row::kTop10, row::kOkText);
    }
}

// Only enabled once an accepted press starts the clock; each tick shows the text the game returns.
void frmTwinpick::Timer2_Timer()
{
    if (game_)
        lblTimer_->setText(game_->clockTick());
}

void frmTwinpick::toggle_Press(PictureButton* toggle, bool down)
{
    // The height is set from the layout rectangle, not the current size, so repeated presses never
    // shrink the toggle twice.
    const QRect place = twipsToPixels(toggle == ImgSay_ ? layout::kSayToggle : layout::kEffectsToggle);
    toggle->resize(place.width(), place.height() - (down ? twipsToPixels(QSize(0, layout::kTogglePress)).height() : 0));
    // The speaker toggle clicks even while switching the effects back on; the speech toggle clicks
    // only while the effects are on.
    if (down && (toggle == ImgSpeaker_ || ImgSpeaker_->isChecked()))
        shared::Play_Wave_Resource(QStringLiteral("click"), shared::kSoundAsync);
}

void frmTwinpick::showToggles()
{
    ImgSay_->setPictures(icon(ImgSay_->isChecked() ? QStringLiteral("LipsON") : QStringLiteral("LipsOFF"),
                              layout::kSayToggle));
    ImgSpeaker_->setPictures(icon(ImgSpeaker_->isChecked() ? QStringLiteral("SpeakerON") : QStringLiteral("SpeakerOFF"),
                                  layout::kEffectsToggle));
}

// FaceUp shows the face alone; FaceDown and Turning show the back alone; any other state hides
// both, which is how cleared pairs leave the table.
void frmTwinpick::showCard(int index)
{
    const CardState state = game_->card(index).state;
    lblCard(index)->setVisible(state == CardState::FaceUp);
    imgCard(index)->setVisible(state == CardState::FaceDown || state == CardState::Turning);
}

// Needs game_, since it walks every card back to set its cursor.
void frmTwinpick::showBusy(bool busy)
{
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    for (int index = 0; index < game_->cardCount(); ++index)
        imgCard(index)->setCursor(busy ? Qt::BusyCursor : Qt::PointingHandCursor);
}

void frmTwinpick::stopTimers()
{
    Timer1_->setEnabled(false);
    Timer2_->setEnabled(false);
    Timer4_->setEnabled(false);
}

void frmTwinpick::paintEvent(QPaintEvent*) { shared::TileBackground(*this, background_); }

// Timers stop before the base class handles the close, so no tick arrives while the window is
// going away.
void frmTwinpick::closeEvent(QCloseEvent* event)
{
    // Nothing turns, ticks or plays once the window is closing.
    stopTimers();
    ActivityWindow::closeEvent(event);
}

}  // namespace twinpick
