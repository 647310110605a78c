/*
 * Hosts the popper game in a window: it builds the desert view, labels and four timers, and hands
 * every tick, key and timer event to a PopperGame. After each game call, showGame reads the game's
 * state back into the screen. It plays the queued sounds, refreshes the texts and scores, and
 * switches each timer on or off as the game asks. startGame must run before any timer or key can
 * reach the game, since each handler returns early while game_ is null. The game ends once,
 * through endGame: the learner is shot, or the phrases run out.
 */
#include "activities/arcade/13popper/window/frmPopper.h"

#include "activities/arcade/13popper/window/DesertView.h"
#include "activities/framework/windows/PhraseFit.h"
#include "activities/framework/windows/ShapeButton.h"
#include "activities/framework/windows/WindowColours.h"
#include "activities/framework/windows/WindowLabels.h"
#include "activities/framework/windows/frmMsg.h"
#include "shared/Sound.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Wait.h"

#include <QKeyEvent>
#include <QLabel>

using platform::ui::twipsToPixels;

namespace popper {

namespace {

// Caption rows of the activity's caption table.
enum Caption {
    // Rows looked up with mCaptions; kTop10 and kContinue also go to saveNumberScore when the
    // score is saved.
    kComputerName = 4,
    kGameOver = 6,
    kPractised = 7,
    kContinue = 10,
    kTop10 = 11,
};

// Window background, applied through the palette in createControls.
const QColor kDusk(0x5d, 0x40, 0x37);

// Maps each Sound the game queues to the resource name passed to Play_Wave_Resource in showGame.
const char* soundName(Sound sound)
{
    switch (sound) {
    case Sound::Magnum: return "magnum";
    case Sound::Bang: return "bang";
    case Sound::Ting: return "ting";
    case Sound::Tink: return "tink";
    case Sound::Oh: return "oh";
    }
    // Reached only for a value outside the five listed enumerators.
    return "";
}

}  // namespace

// Settings handed to the ActivityWindow base by the constructor.
activity::ActivitySetup popperSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("13popper");
    setup.centring = activity::Centring::None;
    setup.instructions = activity::InstructionRows{12, 13, 2, 3};
    setup.olderVersionName = QStringLiteral("Popper");
    return setup;
}

// The computer timer starts at 3000 ms, but showGame replaces its interval with the game's own
// pace at each new phrase.
frmPopper::frmPopper(platform::RandomSource random, QWidget* parent)
    : ActivityWindow(popperSetup(), parent),
      random_(std::move(random)),
      picDesert_(new DesertView(this)),
      lblTranslation_(activity::makeWindowLabel(this, "lblTranslation", 12, true)),
      lblPhrase_(activity::makeWindowLabel(this, "lblPhrase", 12, true)),
      lblPlayer1_(activity::makeWindowLabel(this, "lblPlayer1", 10, true, Qt::AlignLeft | Qt::AlignVCenter)),
      lblPlayer2_(activity::makeWindowLabel(this, "lblPlayer2", 10, true, Qt::AlignLeft | Qt::AlignVCenter)),
      lblScore_{activity::makeWindowLabel(this, "lblScore0", 14, true, Qt::AlignLeft | Qt::AlignVCenter),
                activity::makeWindowLabel(this, "lblScore1", 14, true, Qt::AlignLeft | Qt::AlignVCenter)},
      Timer1_(new platform::ui::Timer(layout::kTickMs, false, this)),
      tmrMouseCntl_(new platform::ui::Timer(layout::kTickMs, true, this)),
      TimerComputerPlayer_(new platform::ui::Timer(3000, false, this)),
      TimerRemoveLabels_(new platform::ui::Timer(layout::kRemoveWordsMs, false, this))
{
    setObjectName(QStringLiteral("frmPopper"));
    setFocusPolicy(Qt::StrongFocus);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    tmrMouseCntl_->setObjectName(QStringLiteral("tmrMouseCntl"));
    TimerComputerPlayer_->setObjectName(QStringLiteral("TimerComputerPlayer"));
    TimerRemoveLabels_->setObjectName(QStringLiteral("TimerRemoveLabels"));
    // Each timer drives one handler; every handler checks game_ first, because the timers exist
    // before startGame creates the game.
    connect(Timer1_, &platform::ui::Timer::timeout, this, &frmPopper::Timer1_Timer);
    connect(tmrMouseCntl_, &platform::ui::Timer::timeout, this, &frmPopper::tmrMouseCntl_Timer);
    connect(TimerComputerPlayer_, &platform::ui::Timer::timeout, this, &frmPopper::TimerComputerPlayer_Timer);
    connect(TimerRemoveLabels_, &platform::ui::Timer::timeout, this, &frmPopper::TimerRemoveLabels_Timer);
    createControls();
}

frmPopper::~frmPopper() = default;

void frmPopper::createControls()
{
    using namespace layout;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kDusk);
    setPalette(palette);

    picDesert_->setGeometry(pixelRect({kDesertLeft, kDesertTop, kDesertWidth, kDesertHeight}));
    lblTranslation_->setGeometry(pixelRect(kTranslation));
    activity::setTextColour(lblTranslation_, QColor(255, 255, 192));
    lblPhrase_->setGeometry(pixelRect(kPhraseLine));
    lblPhrase_->setWordWrap(true);
    activity::setTextColour(lblPhrase_, QColor(255, 255, 0));
    lblPlayer1_->setGeometry(pixelRect(kPlayerNames[0]));
    lblPlayer2_->setGeometry(pixelRect(kPlayerNames[1]));
    lblScore_[0]->setGeometry(pixelRect(kScores[0]));
    lblScore_[1]->setGeometry(pixelRect(kScores[1]));
    for (QLabel* label : {lblPlayer1_, lblPlayer2_, lblScore_[0], lblScore_[1]})
        activity::setTextColour(label, QColor(255, 255, 255));
    lblScore_[0]->setText(QStringLiteral("0"));
    lblScore_[1]->setText(QStringLiteral("0"));
    // The form size is kept in twips and converted, like the rectangles placed above through
    // pixelRect.
    setFixedSize(twipsToPixels(QSize(kFormWidth, kFormHeight)));
}

void frmPopper::startGame()
{
    // Player 1 is the learner and player 2 the computer, matching lblScore_[0] and lblScore_[1] in
    // showGame.
    lblPlayer1_->setText(mUserName);
    lblPlayer2_->setText(mCaptions(kComputerName));
    QList<PopperPhrase> phrases;
    for (const activity::ActivityPhrase& phrase : this->phrases())
        phrases.append({phrase.text1, phrase.text2});
    // Only text1 and text2 of each activity phrase reach the game.
    game_ = std::make_unique<PopperGame>(std::move(phrases), random_);
    // The view gets the game before Start_Game, so the showGame below can draw the starting state.
    picDesert_->setGame(game_.get());
    game_->Start_Game();
    setFocus();
    showGame();
    // The Finished check runs only after a tick in Timer1_Timer, so a game already Finished after
    // Start_Game is ended here.
    if (game_->state() == PopperGame::State::Finished)
        lastPhraseDone();
}

void frmPopper::showGame()
{
    // takeSounds empties the game's queue, so each sound plays on one pass only.
    for (Sound sound : game_->takeSounds())
        shared::Play_Wave_Resource(QString::fromLatin1(soundName(sound)), shared::kSoundAsync);

    lblTranslation_->setText(game_->translation());
    activity::fitPhraseLabel(lblTranslation_, {lblTranslation_->text()});
    lblPhrase_->setText(game_->phraseLine());
    lblScore_[0]->setText(QString::number(game_->score(Side::Learner)));
    lblScore_[1]->setText(QString::number(game_->score(Side::Computer)));
    picDesert_->showState();

    // The game tick runs only while the game reports itself running.
    Timer1_->setEnabled(game_->running());
    if (game_->layouts() != layoutsSeen_) {
        // A new phrase: the computer's decisions restart at its own pace.
        layoutsSeen_ = game_->layouts();
        TimerComputerPlayer_->setInterval(game_->computerInterval());
    }
    // Turned on or off on every pass, so a phrase where the computer is inactive stops its
    // decisions.
    TimerComputerPlayer_->setEnabled(game_->computerActive());
    // The request is consumed here; TimerRemoveLabels_Timer disables the timer on its first tick,
    // so each request gives one removal.
    if (game_->takeRemoveWordsRequest())
        TimerRemoveLabels_->setEnabled(true);
}

void frmPopper::Timer1_Timer()
{
    // ended_ stops ticks that arrive while the end message is open or after it, so the game does
    // not advance past its result.
    if (!game_ || ending() || ended_)
        return;
    game_->Timer1_Timer();
    showGame();
    // The state is checked after showGame, so the shot or last phrase is drawn before the pause
    // and the message.
    if (game_->state() == PopperGame::State::LearnerShot)
        learnerShot();
    else if (game_->state() == PopperGame::State::Finished)
        lastPhraseDone();
}

void frmPopper::tmrMouseCntl_Timer()
{
    // No ended_ check: movement keeps repainting after the game is over, and only the closing
    // window stops it.
    if (!game_ || ending())
        return;
    game_->tmrMouseCntl_Timer();
    // A repaint only; texts, scores and timers are left to showGame.
    picDesert_->update();
}

void frmPopper::TimerComputerPlayer_Timer()
{
    if (!game_ || ending() || ended_)
        return;
    game_->TimerComputerPlayer_Timer();
}

// Disabling comes first, even when returning early, so the timer never fires twice for one
// request.
void frmPopper::TimerRemoveLabels_Timer()
{
    TimerRemoveLabels_->setEnabled(false);
    if (!game_ || ending())
        return;
    game_->TimerRemoveLabels_Timer();
    picDesert_->showState();
}

void frmPopper::learnerShot()
{
    // The round's timers stop before the pause; the movement timer runs on.
    Timer1_->setEnabled(false);
    TimerComputerPlayer_->setEnabled(false);
    // The score and shot stay on screen for a second before the message.
    platform::ui::waitSeconds(1);
    // The answer line names the subject after the practised caption; lastPhraseDone shows the
    // caption alone.
    endGame(mCaptions(kPractised) + QStringLiteral(" ") + mSubject);
}

void frmPopper::lastPhraseDone()
{
    Timer1_->setEnabled(false);
    TimerComputerPlayer_->setEnabled(false);
    endGame(mCaptions(kPractised));
}

void frmPopper::endGame(const QString& answer)
{
    // endGame can be reached from both learnerShot and lastPhraseDone; the flag makes the message
    // and the score save happen once.
    if (ended_ || ending())
        return;
    // Set before the modal message, so the Timer1 and computer ticks that fire during it return
    // early.
    ended_ = true;
    frmMsg message(this);
    message.lblMsg()->setText(mCaptions(kGameOver));
    message.lblAnswer()->setText(answer);
    message.lblOK()->setText(QStringLiteral("\r\n") + mCaptions(kContinue));
    message.showModal();
    // Runs after the message is dismissed, using the learner's score.
    saveNumberScore(game_->score(Side::Learner), kTop10, kContinue);
}

void frmPopper::stopTimers()
{
    // Used by closeEvent only; tmrMouseCntl_ is stopped here too, since nothing else disables it.
    for (platform::ui::Timer* timer : {Timer1_, tmrMouseCntl_, TimerComputerPlayer_, TimerRemoveLabels_})
        timer->setEnabled(false);
}

void frmPopper::closeEvent(QCloseEvent* event)
{
    // Closing ends the game without a result; no tick runs after it.
    stopTimers();
    ActivityWindow::closeEvent(event);
}

void frmPopper::keyPressEvent(QKeyEvent* event)
{
    // Held keys repeat: a held Space fires again as soon as the bullet is free.
    if (!game_ || !game_->running()) {
        // Keys are swallowed rather than passed to the base while no game runs.
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space: game_->fireKey(); break;
    case Qt::Key_Up: game_->arrowDown(kUp); break;
    case Qt::Key_Down: game_->arrowDown(kDown); break;
    // Any other key goes to the base window, which decides whether to accept it.
    default: ActivityWindow::keyPressEvent(event); return;
    }
    event->accept();
}

void frmPopper::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeated releases are ignored, so a held arrow is released only when the key really
    // comes up.
    if (game_ && !event->isAutoRepeat() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        game_->arrowUp();
        event->accept();
        return;
    }
    ActivityWindow::keyReleaseEvent(event);
}

}  // namespace popper
