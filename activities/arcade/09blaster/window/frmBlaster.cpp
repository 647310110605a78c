/*
 * Runs the blaster activity's window. It owns the art, the effects, the random source and a
 * BlasterGame, which is created in startGame and drives play through six timers and the keyboard.
 * The pulse timer, the march timer and key presses each step the game and then call afterStep.
 * afterStep plays the game's queued events, brings the labels and the timer intervals in line with
 * the game, repaints the field, and hands over to Complete_Phrase or End_Game when the phase calls
 * for it. End_Game starts the sparkles and the curtain. Timer3 lowers the curtain step by step,
 * then shows the result, waits and saves the score.
 */
#include "activities/arcade/09blaster/window/frmBlaster.h"

#include "activities/arcade/09blaster/rules/BlasterLayout.h"
#include "activities/framework/windows/PhraseFit.h"
#include "activities/framework/windows/WindowColours.h"
#include "activities/framework/windows/WindowLabels.h"
#include "shared/Sound.h"
#include "platform/ui/TextCase.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Wait.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace blaster {

namespace {

// Caption rows of the activity's caption table.
enum Caption {
    kTitle = 2,
    kWrongKeyHelp = 4,
    kPointsWord = 5,
    kLostHeading = 6,
    kWonHeading = 7,
    kTop10 = 8,
    kBegin = 9,
};

using namespace layout;

// A box of the layout; one of width 0 spans the window.
QRect boxRect(const Box& box)
{
    return QRect(box.left, box.top, box.width > 0 ? box.width : Raster::kWidth, box.height);
}

// What the game repaints: the translation strip, the field under it, and the ship's track alone.
const QRect kStrip(0, 0, Raster::kWidth, kStripHeight);
// The field starts below the translation strip, so repainting it leaves the strip alone.
const QRect kField(0, kStripHeight, Raster::kWidth, Raster::kHeight - kStripHeight);
// The ship's row plus kShipTrackMargin above and below, so a ship that only moved repaints just
// this band.
const QRect kShipTrack(0, kShipTop - kShipTrackMargin, Raster::kWidth, kShipSize + 2 * kShipTrackMargin);

const QColor kGreenText(0, 255, 0);
const QColor kRedText(255, 0, 0);

QColor curtainColour(bool won) { return won ? QColor(0, 160, 0) : QColor(180, 0, 0); }

// These names are passed to Play_Wave_Resource; a value not listed gives an empty name.
QString soundName(BlasterSound sound)
{
    switch (sound) {
    case BlasterSound::Start: return QStringLiteral("START");
    case BlasterSound::Fire: return QStringLiteral("fire");
    case BlasterSound::Tic: return QStringLiteral("Tic");
    case BlasterSound::Bonus: return QStringLiteral("Bonus");
    case BlasterSound::Life: return QStringLiteral("Life");
    case BlasterSound::CorrectBeep: return QStringLiteral("correctbeep");
    case BlasterSound::Explode: return QStringLiteral("explode");
    case BlasterSound::Gobble: return QStringLiteral("Gobble");
    case BlasterSound::UfoWarn: return QStringLiteral("UFOwarn");
    }
    return {};
}

// Keys not listed map to Other; Shift, Control and Alt on their own map to Modifier.
BlasterKey blasterKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return BlasterKey::Left;
    case Qt::Key_Right: return BlasterKey::Right;
    case Qt::Key_Space: return BlasterKey::Space;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return BlasterKey::Slower;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return BlasterKey::Faster;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt: return BlasterKey::Modifier;
    default: return BlasterKey::Other;
    }
}


}  // namespace

activity::ActivitySetup blasterSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("09blaster");
    setup.centring = activity::Centring::BeforeStart;
    setup.instructions = activity::InstructionRows{10, 11, 2, 3};
    return setup;
}

frmBlaster::frmBlaster(platform::RandomSource random, QWidget* parent)
    : ActivityWindow(blasterSetup(), parent),
      random_(std::move(random)),
      lblScore_(makeLabel("lblScore", 14, true, QColor(192, 192, 192))),
      lblTranslation_(makeLabel("lblTranslation", 14, true, Qt::white)),
      lblPhrase_(makeLabel("lblPhrase", 16, true, kGreenText)),
      lblBonus_(makeLabel("lblBonus", 12, true, Qt::yellow)),
      lblWrongKey_(makeLabel("lblWrongKey", 11, false, Qt::white)),
      lblGameOver_(makeLabel("lblGameOver", 36, true, kGreenText)),
      lblRating_(makeLabel("lblRating", 24, true, Qt::white)),
      Timer1_(new platform::ui::Timer(kPulseStartMs, false, this)),
      Timer2_(new platform::ui::Timer(kMarchStartMs, false, this)),
      Timer3_(new platform::ui::Timer(kCurtainTickMs, false, this)),
      Timer4_(new platform::ui::Timer(kMeteorTickMs, false, this)),
      Timer5_(new platform::ui::Timer(kShipTickMs, true, this)),
      TimerUpdate_(new platform::ui::Timer(kDisplayTickMs, false, this))
{
    setObjectName(QStringLiteral("frmBlaster"));
    // The life icon is made once from the ship's mask, scaled smoothly to kLifeIconSize while
    // keeping its aspect ratio.
    lifeIcon_ = BlasterArt::image(art_.ship())
                    .scaled(kLifeIconSize, kLifeIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The window is exactly the raster's size, so painter coordinates are raster coordinates.
    setFixedSize(Raster::kWidth, Raster::kHeight);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills every pixel, starting with the backdrop, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    activity::setPanelLook(lblTranslation_, QColor(20, 30, 80, 200));
    activity::setPanelLook(lblWrongKey_, QColor(30, 58, 158), {}, 0, 6);
    lblScore_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblScore_->setGeometry(boxRect(kScoreBox));
    lblScore_->setText(QStringLiteral("0"));
    lblTranslation_->setGeometry(kStrip);
    lblPhrase_->setGeometry(boxRect(kPhraseBox));
    lblBonus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBonus_->resize(kBonusWidth, kBonusHeight);
    lblBonus_->hide();
    lblWrongKey_->setGeometry(boxRect(kWrongKeyBox));
    lblWrongKey_->hide();
    lblGameOver_->setGeometry(boxRect(kGameOverBox));
    lblGameOver_->hide();
    lblRating_->setGeometry(boxRect(kRatingBox));
    lblRating_->hide();
    // The score label was created first, so it would otherwise sit under its later-created
    // siblings.
    lblScore_->raise();

    connect(Timer1_, &platform::ui::Timer::timeout, this, &frmBlaster::Timer1_Timer);
    connect(Timer2_, &platform::ui::Timer::timeout, this, &frmBlaster::Timer2_Timer);
    connect(Timer3_, &platform::ui::Timer::timeout, this, &frmBlaster::Timer3_Timer);
    connect(Timer4_, &platform::ui::Timer::timeout, this, &frmBlaster::Timer4_Timer);
    connect(Timer5_, &platform::ui::Timer::timeout, this, &frmBlaster::Timer5_Timer);
    connect(TimerUpdate_, &platform::ui::Timer::timeout, this, &frmBlaster::TimerUpdate_Timer);
}

frmBlaster::~frmBlaster() = default;

QLabel* frmBlaster::makeLabel(const char* name, int points, bool bold, const QColor& colour)
{
    QLabel* label = activity::makeColouredLabel(this, name, points, bold, colour);
    // Labels never take the focus, so key events keep reaching the window.
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

void frmBlaster::setUpActivity()
{
    lblWrongKey_->setText(mCaptions(kWrongKeyHelp));
    setAccessibleName(mCaptions(kTitle));
}

void frmBlaster::startGame()
{
    std::vector<QString> phrases;
    // Phrases are upper-cased with ucase before the game sees them.
    for (const activity::ActivityPhrase& phrase : this->phrases())
        phrases.push_back(platform::ui::ucase(phrase.text1));
    // The game keeps masks that point into art_.
    game_ = std::make_unique<BlasterGame>(std::move(phrases), art_.pictures(), random_);
    game_->startGame();
    lblScore_->setText(QStringLiteral("0"));
    // Takes the focus so keyPressEvent receives the learner's keys.
    setFocus();
    showRound();
    // One afterStep straight away plays any events from startGame and fills the labels.
    afterStep();
}

// ---- timers ----

void frmBlaster::Timer1_Timer()
{
    if (!running())
        return;
    game_->pulse();
    afterStep();
}

void frmBlaster::Timer2_Timer()
{
    if (!running())
        return;
    game_->marchTick();
    afterStep();
}

void frmBlaster::Timer4_Timer()
{
    if (!running())
        return;
    // The meteor shows with the next frame of the march.
    game_->meteorTick();
}

void frmBlaster::Timer5_Timer()
{
    if (!running())
        return;
    // The ship's position is noted before the tick, so the ship track is repainted only if the
    // ship really moved.
    const int before = game_->shipLeft();
    game_->shipTick();
    // While explosions run, the whole field repaints each ship tick, which also covers the ship
    // track.
    if (effects_.exploding()) {
        effects_.advance();
        update(kField);
    } else if (game_->shipLeft() != before) {
        update(kShipTrack);
    }
}

void frmBlaster::TimerUpdate_Timer()
{
    if (!running())
        return;
    // The score label and the strip are refreshed on this slower display timer, not on every step.
    lblScore_->setText(QString::number(game_->score()));
    update(kStrip);
}

void frmBlaster::Timer3_Timer()
{
    if (!running())
        return;
    // The curtain falls kCurtainStep per tick and is clamped at kCurtainEnd; the ending steps run
    // on the tick where the unclamped top reaches or passes kCurtainEnd.
    const int top = effects_.curtainTop() + kCurtainStep;
    effects_.setCurtain(std::min(top, kCurtainEnd), curtainColour(game_->won()));
    update();
    if (top < kCurtainEnd)
        return;
    Timer3_->setEnabled(false);
    curtainDown_ = true;
    lblBonus_->hide();
    lblGameOver_->show();
    lblRating_->show();
    // A synchronous repaint makes the labels show before the blocking wait.
    repaint();
    platform::ui::waitSeconds(kEndPauseSeconds);
    // If the window is ending when the wait returns, the score is not saved.
    if (ending())
        return;
    saveNumberScore(game_->score(), kTop10, kBegin);
}

// ---- after each step ----

void frmBlaster::afterStep()
{
    // Events come first: a ShipHit blocks on its sound, and the running check that follows catches
    // a window closed during it.
    playEvents();
    if (!running())
        return;
    const BonusLabel& bonus = game_->bonus();
    lblBonus_->setVisible(bonus.visible);
    if (bonus.visible) {
        lblBonus_->setText(bonus.text);
        // The colour is restyled only when the game's bonus colour changes.
        if (bonusColour_ != bonus.colour) {
            bonusColour_ = bonus.colour;
            activity::setTextColour(lblBonus_, QColor::fromRgb(bonus.colour));
        }
        lblBonus_->move(bonus.x, bonus.y);
    }
    lblPhrase_->setText(game_->shownPhrase());
    // Both intervals follow the game's current speeds and are set only when they differ.
    if (Timer1_->interval() != game_->pulseIntervalMs())
        Timer1_->setInterval(game_->pulseIntervalMs());
    if (Timer2_->interval() != game_->marchIntervalMs())
        Timer2_->setInterval(game_->marchIntervalMs());
    update(kField);
    // The phase is checked last, so the labels and the field are current before a pause or the end
    // begins.
    if (game_->phase() == BlasterPhase::PhraseComplete)
        Complete_Phrase();
    else if (game_->phase() == BlasterPhase::Over)
        End_Game();
}

void frmBlaster::playEvents()
{
    for (const BlasterEvent& event : game_->takeEvents()) {
        switch (event.kind) {
        case BlasterEvent::Kind::Sound:
            shared::Play_Wave_Resource(soundName(event.sound), shared::kSoundAsync);
            break;
        case BlasterEvent::Kind::Explosion:
            effects_.explode({event.x, event.y});
            break;
        // The burst is painted synchronously and stays on screen while the explosion sound plays
        // to its end. It is then cleared, and two explosions are placed, one shifted right and one
        // shifted down from the hit point.
        case BlasterEvent::Kind::ShipHit:
            // The ship bursts while its explosion sounds; the game waits for it.
            effects_.burst({event.x + kBurstCentreX, event.y + kBurstCentreY}, random_);
            repaint();
            shared::Play_Wave_Resource(QStringLiteral("explode"), shared::kSoundSync);
            effects_.clearBurst();
            effects_.explode({event.x + kBlastRightX, event.y});
            effects_.explode({event.x, event.y + kBlastLowY});
            break;
        }
        // Sounds played synchronously let the window close part-way through, so the remaining
        // events are dropped once it is ending.
        if (ending())
            return;
    }
}

void frmBlaster::showRound()
{
    // The strip shows the current phrase's translation, fitted to the label.
    lblTranslation_->setText(phraseAt(game_->currentPhrase()).text2);
    activity::fitPhraseLabel(lblTranslation_, {lblTranslation_->text()});
    lblPhrase_->setText(game_->shownPhrase());
    // The game timers run only if the round starts in the Playing phase; the display timer runs in
    // every case.
    roundTimers(game_->phase() == BlasterPhase::Playing);
    TimerUpdate_->setEnabled(true);
}

void frmBlaster::roundTimers(bool on)
{
    Timer1_->setEnabled(on);
    Timer2_->setEnabled(on);
    Timer4_->setEnabled(on);
}

// The last letter fell: a pause, the phrase's recording, then the next round or
// the won end. Rounds without a letter that can be shot complete at once.
void frmBlaster::Complete_Phrase()
{
    // The waits and sounds below let timers and keys run in between, and each can reach afterStep
    // and call this again; the flag stops a second loop from starting.
    if (completing_)
        return;
    completing_ = true;
    // The loop repeats because nextPhrase can land straight in another PhraseComplete.
    while (running() && game_->phase() == BlasterPhase::PhraseComplete) {
        roundTimers(false);
        update();
        platform::ui::waitSeconds(kPhrasePauseSeconds);
        if (!running())
            return;
        shared::Play_Sound_File(phraseAt(game_->currentPhrase()).sound, shared::kSoundSync);
        if (!running())
            return;
        game_->nextPhrase();
        // Events raised by nextPhrase are played before the new round is shown.
        playEvents();
        if (game_->phase() != BlasterPhase::Over)
            showRound();
    }
    completing_ = false;
    // When the last round ended the game, End_Game runs only after completing_ is cleared.
    if (running() && game_->phase() == BlasterPhase::Over)
        End_Game();
}

// The game is over: sparkles, then the curtain falls (Timer3) and the score is kept.
void frmBlaster::End_Game()
{
    // Several paths can report Over, so the ending is shown once.
    if (endShown_)
        return;
    endShown_ = true;
    roundTimers(false);
    const bool won = game_->won();
    lblScore_->setText(QString::number(game_->score()));
    lblRating_->setText(QString::number(game_->score()) + QLatin1Char(' ') + mCaptions(kPointsWord));
    lblGameOver_->setText(mCaptions(won ? kWonHeading : kLostHeading));
    activity::setTextColour(lblGameOver_, won ? kGreenText : kRedText);
    effects_.sparkle(won, random_);
    // The curtain starts at top 0; Timer3 lowers it from there.
    effects_.setCurtain(0, curtainColour(won));
    update();
    Timer3_->setEnabled(true);
}

// ---- keys ----

void frmBlaster::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves the activity even when the game is not running.
    if (event->key() == Qt::Key_Escape) {
        unloadActivity();
        return;
    }
    if (!running())
        return;
    const bool modifier = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The modifier state is true if Shift, Control or Alt is held. pressKey's result decides
    // whether the wrong-key help shows.
    lblWrongKey_->setVisible(game_->pressKey(blasterKey(event->key()), modifier));
    afterStep();
}

void frmBlaster::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats as release and press pairs: only the real release stops the ship.
    if (event->isAutoRepeat() || !running())
        return;
    game_->releaseKey(blasterKey(event->key()));
}

void frmBlaster::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Until startGame creates the game, only the backdrop is painted.
    if (!game_) {
        painter.drawImage(0, 0, art_.space());
        return;
    }
    effects_.paint(painter, *game_, art_, curtainDown_);
    // At most kMostLives icons are drawn, right to left from kLifeIconLeft in steps of
    // kLifeIconStep, and none once the curtain is down.
    const int lives = std::min(game_->lives(), kMostLives);
    for (int i = 0; i < lives && !curtainDown_; ++i)
        painter.drawImage(kLifeIconLeft - kLifeIconStep * i, kStripHeight + kLifeIconTop, lifeIcon_);
}

}  // namespace blaster
