/*
 * Runs the snake game's window around a SnakeGame built from the study list: the board, the
 * shadowed title, the life marks, the score, the translation and the phrase line. The instruction
 * window adds a level list, whose changes go through Set_Speed to both Timer1's interval and the
 * game's points. Timer1 advances the game one tick at a time and sends its outcome on to the
 * sounds, won or loseLife. Timer2 refreshes the score and the board. Crashes and wins stop both
 * timers, wait a hold that Escape can cut short, and then show the pause window modally or for a
 * fixed time before the score is saved.
 */
#include "activities/arcade/12slither/window/frmSnake.h"

#include "activities/arcade/12slither/rules/SnakeLayout.h"
#include "activities/arcade/12slither/window/SlitherResources.h"
#include "activities/framework/windows/PhraseFit.h"
#include "activities/framework/windows/frmInstructions.h"
#include "shared/Sound.h"
#include "shared/TileBackground.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TextCase.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TranslatedName.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Wait.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>

namespace slither {

namespace {

// A life mark's name for screen readers, in the interface language.
QString lifeName(int index) { return QCoreApplication::translate("Snake", "life %1").arg(index); }

// Yellow marks a life that is left, and red marks a lost one.
const QColor kLifeColour(255, 255, 0);
const QColor kLostLifeColour(255, 0, 0);

// Both pairs of roles are set, so labels (Window/WindowText) and the line edit (Base/Text) take
// the same colours.
void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

void playAsync(const char* name)
{
    shared::Play_Wave_Resource(QString::fromLatin1(name), shared::kSoundAsync);
}

}  // namespace

activity::ActivitySetup slitherSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("12slither");
    setup.centring = activity::Centring::None;
    // Program name, no centring, the instruction rows, and a score window that is left uncentred.
    setup.instructions = activity::InstructionRows{12, 13, 2, 3};
    setup.centreScoreWindow = false;
    return setup;
}

frmSnake::frmSnake(platform::RandomSource random, QWidget* parent)
    : ActivityWindow(slitherSetup(), parent),
      random_(std::move(random)),
      picBoard_(new SnakeBoard(this)),
      lblTranslation_(platform::ui::makePlainLabel(this, QStringLiteral("lblTranslation"), 15, true, Qt::AlignCenter)),
      txtPhrase_(new QLineEdit(this)),
      lblScore_(platform::ui::makePlainLabel(this, QStringLiteral("lblScore"), 20, true,
                                             Qt::AlignRight | Qt::AlignVCenter)),
      Image1_(new QLabel(this)),
      pause_(new PauseForm(this)),
      Timer1_(new platform::ui::Timer(this)),
      Timer2_(new platform::ui::Timer(kScoreRefreshMs, false, this)),
      background_(slitherBackground())
{
    setObjectName(QStringLiteral("frmSnake"));
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer2_->setObjectName(QStringLiteral("Timer2"));
    connect(Timer1_, &platform::ui::Timer::timeout, this, &frmSnake::Timer1_Timer);
    connect(Timer2_, &platform::ui::Timer::timeout, this, &frmSnake::Timer2_Timer);
    // Keys reach the board because it holds the focus, and it passes them to the same handler the
    // window uses.
    connect(picBoard_, &SnakeBoard::keyPressed, this, &frmSnake::Form_KeyDown);
    // Escape in a pause window ends the activity.
    connect(pause_, &PauseForm::escapePressed, this, [this] { unloadActivity(); });
    createControls();
}

frmSnake::~frmSnake() = default;

void frmSnake::createControls()
{
    using platform::ui::twipsToPixels;
    using platform::ui::twipsToPixelsX;
    using platform::ui::twipsToPixelsY;
    const int side = twipsToPixelsX(layout::kSide);
    const int boardTop = twipsToPixelsY(layout::kBoardTop);
    // The window is the board's width plus a side margin on each side, and its height is the
    // board's top plus the board plus the same margin below.
    const int width = picBoard_->width() + 2 * side;
    setFixedSize(width, boardTop + picBoard_->height() + twipsToPixelsY(layout::kSide));
    picBoard_->move(side, boardTop);

    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setGeometry(twipsToPixels(layout::kPicture));
    Image1_->setPixmap(snakePicture(Image1_->size()));

    // Three title labels, each a little off the next, make a shadowed title.
    const QColor titleColours[3] = {QColor(0x0d, 0x3b, 0x12), QColor(0x2e, 0x7d, 0x32), QColor(0xff, 0xeb, 0x3b)};
    for (int i = 0; i < 3; ++i) {
        QLabel* title = platform::ui::makePlainLabel(this, QStringLiteral("lblTitle_%1").arg(i), 30, true);
        // kTitleShadowStep is 30, so the offsets are 60, 30 and 0 twips. The darkest label sits
        // lowest and furthest right, and the yellow one, created last, lies on top.
        const int shadow = layout::kTitleShadowStep * (2 - i);
        title->setGeometry(twipsToPixels(layout::kTitle.translated(shadow, shadow)));
        setColours(title, Qt::black, titleColours[i]);
        lblTitle_.at(static_cast<std::size_t>(i)) = title;
    }

    for (int i = 1; i <= kLives; ++i) {
        auto* mark = new QFrame(this);
        mark->setObjectName(QStringLiteral("lnLife_%1").arg(i));
        mark->setAutoFillBackground(true);
        // Mark i sits (kLives − i + 1) × 270 twips left of the right margin. Mark kLives is
        // nearest the margin and mark 1 is furthest left.
        const int fromRight = side + twipsToPixelsX((kLives - i + 1) * layout::kLifeMarkStep);
        mark->setGeometry(QRect(QPoint(width - fromRight, twipsToPixelsY(layout::kLifeMarkTop)),
                                twipsToPixels(layout::kLifeMarkSize)));
        // The marks are indexed from 1, as the lives are counted, and at() checks the bound.
        lnLife_.at(static_cast<std::size_t>(i)) = mark;
        setLifeMark(i, false);
    }
    // The marks are named before the interface language is known: they are named
    // again in it once its translation is in.
    platform::ui::whenLanguageChanges(this, [this] {
        for (int i = 1; i <= kLives; ++i) {
            QFrame* mark = lnLife(i);
            // Only live marks carry a name, so lost marks stay unnamed after a language change.
            if (!mark->accessibleName().isEmpty()) mark->setAccessibleName(lifeName(i));
        }
    });
    const int scoreWidth = twipsToPixelsX(layout::kScoreWidth);
    // The score's right edge lines up with the board's right edge.
    lblScore_->setGeometry(width - side - scoreWidth, twipsToPixelsY(layout::kScoreTop), scoreWidth,
                           twipsToPixelsY(layout::kScoreHeight));
    setColours(lblScore_, Qt::black, Qt::white);
    lblScore_->setText(QStringLiteral("0"));

    lblTranslation_->setGeometry(side, twipsToPixelsY(layout::kTranslationTop), picBoard_->width(),
                                 twipsToPixelsY(layout::kTranslationHeight));
    setColours(lblTranslation_, Qt::black, QColor(0x80, 0xd8, 0xff));

    txtPhrase_->setObjectName(QStringLiteral("txtPhrase"));
    txtPhrase_->setGeometry(side, twipsToPixelsY(layout::kPhraseTop), picBoard_->width(),
                            twipsToPixelsY(layout::kPhraseHeight));
    txtPhrase_->setReadOnly(true);
    // The phrase line cannot take the focus, so the arrow keys stay with the board.
    txtPhrase_->setFocusPolicy(Qt::NoFocus);
    txtPhrase_->setAlignment(Qt::AlignCenter);
    QFont phraseFont = txtPhrase_->font();
    phraseFont.setPointSize(15);
    phraseFont.setBold(true);
    txtPhrase_->setFont(phraseFont);
    setColours(txtPhrase_, QColor(0x10, 0x18, 0x20), QColor(0, 255, 0));

    pause_->hide();
    picBoard_->setFocus();
}

void frmSnake::setLifeMark(int index, bool lost)
{
    // Indexes outside 1..kLives, such as a count of 0 lives, are ignored.
    if (index < 1 || index > kLives)
        return;
    QFrame* mark = lnLife(index);
    setColours(mark, lost ? kLostLifeColour : kLifeColour, Qt::black);
    // A lost mark loses its name, so screen readers read only the lives that are left.
    mark->setAccessibleName(lost ? QString() : lifeName(index));
}

void frmSnake::afterStudyList()
{
    std::vector<SnakePhrase> phrases;
    for (const activity::ActivityPhrase& phrase : this->phrases()) {
        // The phrase and its translation are both upper-cased before the game sees them.
        phrases.push_back({platform::ui::ucase(phrase.text1), platform::ui::ucase(phrase.text2)});
    }
    game_ = std::make_unique<SnakeGame>(std::move(phrases), kBoardWidth, kBoardHeight, random_,
                                        [board = picBoard_](QChar c) { return board->canShow(c); });
    // The level already chosen is applied again to the newly built game.
    Set_Speed(level_);
}

void frmSnake::setUpActivity()
{
    for (QLabel* title : lblTitle_)
        title->setText(mCaptions(2));
}

void frmSnake::Set_Speed(int level)
{
    // An unknown level changes nothing and keeps the level in force.
    const std::optional<Speed> speed = speedOfLevel(level);
    if (!speed)
        return;
    level_ = level;
    Timer1_->setInterval(speed->intervalMs);
    if (game_)
        game_->setSpeed(level);
}

void frmSnake::prepareInstructions(frmInstructions& instructions)
{
    QLabel* lblLevel = platform::ui::makePlainLabel(&instructions, QStringLiteral("lblLevel"), 12, true,
                                                    Qt::AlignRight | Qt::AlignVCenter);
    lblLevel->setText(mCaptions(kLevelCaption));
    cboLevel_ = new QComboBox(&instructions);
    cboLevel_->setObjectName(QStringLiteral("cboLevel"));
    for (int level = 1; level <= kLevels; ++level)
        cboLevel_->addItem(mCaptions(kFirstLevelCaption + level - 1));
    cboLevel_->setAccessibleName(mCaptions(kLevelCaption));
    lblLevel->setBuddy(cboLevel_);
    // The level row stands just above the PLAY button.
    const QRect button = instructions.imgButton()->geometry();
    // The row's origin is the button's horizontal centre, 690 twips above its top; the label's and
    // list's rectangles are offsets from that point.
    const QPoint rowAt(button.center().x(), button.top() - platform::ui::twipsToPixelsY(layout::kLevelRowAbove));
    lblLevel->setGeometry(platform::ui::twipsToPixels(layout::kLevelLabel).translated(rowAt));
    cboLevel_->setGeometry(platform::ui::twipsToPixels(layout::kLevelList).translated(rowAt));
    // The connection is made before the default is set. The list's first item made index 0
    // current, so moving to index 2 emits the change and applies level 3.
    connect(cboLevel_, &QComboBox::currentIndexChanged, this, [this](int index) { Set_Speed(index + 1); });
    // Level 3 is chosen before the window shows; the list's change applies it.
    cboLevel_->setCurrentIndex(kDefaultLevel - 1);
    // The list takes the focus so the arrow keys choose the level and Enter starts the game.
    cboLevel_->setFocus();
}

void frmSnake::startGame()
{
    // The list belonged to the instruction window and is gone, so no later code may use it.
    cboLevel_ = nullptr;  // it went with the instruction window
    if (ending())
        return;
    picBoard_->setFocus();
    New_Game();
}

void frmSnake::New_Game()
{
    game_->newGame();
    // The board stays blank until the game starts.
    picBoard_->setGame(game_.get());
    playAsync("ufowarn");
    showState();
    // If the new game already counts as won, the game goes straight to the win message without
    // starting the timers.
    if (game_->won()) {
        won();
        return;
    }
    Timer1_->setEnabled(true);
    Timer2_->setEnabled(true);
}

void frmSnake::showState()
{
    lblTranslation_->setText(game_->translation());
    // The translation's text is fitted to the label's width.
    activity::fitPhraseLabel(lblTranslation_, {lblTranslation_->text()});
    txtPhrase_->setText(game_->phraseLine());
    picBoard_->update();
}

void frmSnake::Timer1_Timer()
{
    // Ticks do nothing during an unload or once the game has stopped running.
    if (!game_ || ending() || !game_->running())
        return;
    const TickOutcome outcome = game_->tick();
    showState();
    if (outcome.ate) {
        playAsync("bite");
        lblScore_->setText(QString::number(game_->score()));
        if (outcome.phraseDone)
            playAsync("Happy_Alert");
    }
    // A tick that wins takes precedence over a crash reported on the same tick.
    if (outcome.won)
        won();
    else if (outcome.crash != Crash::None)
        loseLife(outcome.crash);
}

void frmSnake::Timer2_Timer()
{
    if (!game_)
        return;
    // The score and board are refreshed between game ticks as well.
    lblScore_->setText(QString::number(game_->score()));
    picBoard_->update();
}

void frmSnake::loseLife(Crash crash)
{
    Timer1_->setEnabled(false);
    Timer2_->setEnabled(false);
    playAsync(crash == Crash::Decoy ? "Crash" : "crash");
    // The mark numbered by the lives still left turns red before the count drops, so with 5 lives
    // mark 5 goes first.
    setLifeMark(game_->lives(), true);
    game_->loseLife();
    picBoard_->update();
    // Escape can arrive during this hold, and the window is unloading once it is over.
    platform::ui::waitSeconds(kCrashHoldSeconds);
    if (ending())
        return;
    const QString heading = mCaptions(crash == Crash::Decoy ? kDecoyCaption : kCrashCaption);
    if (game_->lives() > 0) {
        // The modal pause returns on any key, and the snake then restarts. Escape unloads the
        // activity instead.
        runPauseModal(heading, mCaptions(kGoOnCaption));
        if (ending())
            return;
        Restart_After_Crash();
        return;
    }
    // The game-over caption is passed as the tag, so Escape is ignored while this last message is
    // up. It is not moved over the game window.
    showFinalMessage(heading, mCaptions(kGameOverCaption), mCaptions(kGameOverCaption), false);
    if (ending())
        return;
    lblScore_->setText(QString::number(game_->score()));
    setLifeMark(1, true);
    endGame();
}

void frmSnake::Restart_After_Crash()
{
    game_->restartAfterCrash();
    playAsync("ufowarn");
    showState();
    Timer1_->setEnabled(true);
    Timer2_->setEnabled(true);
}

void frmSnake::won()
{
    Timer1_->setEnabled(false);
    Timer2_->setEnabled(false);
    // The snake stays still on its last bite for a moment before the win message, and Escape can
    // end the program in this time.
    platform::ui::waitSeconds(kLastPhraseHoldSeconds);
    if (ending())
        return;
    playAsync("Magic");
    // The no-Escape tag keeps this message up for its full time.
    showFinalMessage(mCaptions(kWonCaption), mCaptions(kWonLineCaption), kNoEscapeTag, true);
    if (ending())
        return;
    endGame();
}

void frmSnake::endGame()
{
    saveNumberScore(game_->score(), kTop10Caption, kBeginCaption);
}

void frmSnake::placePauseForm()
{
    // The pause window covers the game window from its outer top-left corner.
    pause_->move(frameGeometry().topLeft());
}

void frmSnake::runPauseModal(const QString& heading, const QString& line)
{
    pause_->setMessage(heading, line);
    placePauseForm();
    pause_->setWindowModality(Qt::WindowModal);
    // exec() runs a nested event loop until the pause window closes, so the caller resumes only
    // after a key.
    pause_->exec();
}

void frmSnake::showFinalMessage(const QString& heading, const QString& line, const QString& tag, bool atGameWindow)
{
    pause_->setMessage(heading, line, tag);
    if (atGameWindow)
        placePauseForm();
    pause_->setWindowModality(Qt::NonModal);
    pause_->show();
    // The message is not modal and stays up for a fixed number of seconds; events still run while
    // it waits.
    platform::ui::waitSeconds(kFinalMessageSeconds);
    pause_->hide();
}

void frmSnake::pauseGame()
{
    // Only Timer1 stops, so the game stands still while Timer2 keeps refreshing the display.
    Timer1_->setEnabled(false);
    runPauseModal(mCaptions(kPauseCaption), mCaptions(kGoOnCaption));
    if (ending())
        return;
    // The game resumes only if no unload came during the pause.
    Timer1_->setEnabled(true);
}

void frmSnake::Form_KeyDown(QKeyEvent* event)
{
    if (!game_ || ending())
        return;
    // Escape ends the program at any time, a hold after a crash included; the
    // other keys act only while the snake is on the move.
    if (event->key() == Qt::Key_Escape) {
        unloadActivity();
        return;
    }
    // During a crash hold, a pause or the game's end, Timer1 is off, so only Escape still works.
    if (!game_->running() || !Timer1_->isEnabled())
        return;
    switch (event->key()) {
    case Qt::Key_P:
        // A held P does not reopen the pause after it closes.
        if (!event->isAutoRepeat())
            pauseGame();
        break;
    case Qt::Key_Left: game_->steer(Direction::Left); break;
    case Qt::Key_Up: game_->steer(Direction::Up); break;
    case Qt::Key_Right: game_->steer(Direction::Right); break;
    case Qt::Key_Down: game_->steer(Direction::Down); break;
    default: break;
    }
}

void frmSnake::keyPressEvent(QKeyEvent* event)
{
    // Keys that reach the window itself, not the board, take the same path.
    Form_KeyDown(event);
}

void frmSnake::paintEvent(QPaintEvent*)
{
    shared::TileBackground(*this, background_);
}

void frmSnake::closeEvent(QCloseEvent* event)
{
    // The timers stop first so no tick or refresh fires while the window closes.
    Timer1_->setEnabled(false);
    Timer2_->setEnabled(false);
    ActivityWindow::closeEvent(event);
}

}  // namespace slither
