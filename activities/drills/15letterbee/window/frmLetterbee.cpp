/*
 * Runs the spelling window. It builds a keyboard from the target language's alphabet, passes
 * letters from keys and clicks to a SpellingGame, and shows the game's tiles as labels rebuilt for
 * each phrase. Timer1 updates the elapsed clock, Timer2 blinks the current tile, and
 * TimerSayLetter says the wanted letter, holding off while a buzzer plays. A finished phrase is
 * praised, its recording is played and, after pauses, the next phrase is dealt or the shown time
 * is saved as the score. After each pause the code checks through a QPointer that the window still
 * stands, is not ending, and is on the same round.
 */
#include "activities/drills/15letterbee/window/frmLetterbee.h"

#include "activities/drills/15letterbee/rules/LetterKeys.h"
#include "activities/drills/15letterbee/rules/LetterSounds.h"
#include "activities/drills/15letterbee/rules/LetterbeeLayout.h"
#include "activities/drills/15letterbee/window/LetterSound.h"
#include "activities/framework/windows/ClockTime.h"
#include "activities/framework/windows/PhraseFit.h"
#include "activities/framework/windows/WindowColours.h"
#include "activities/framework/windows/WindowLabels.h"
#include "shared/Sound.h"
#include "platform/sound/Sound.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Colors.h"
#include "platform/ui/PlaceControl.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Wait.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

using platform::ui::twipsToPixels;

namespace letterbee {

namespace {

// Caption rows of the activity's caption table.
enum Caption {
    kPraise = 4,
    kTimeWord = 5,
    kLeftWord = 6,
    kTop10 = 7,
    kBegin = 8,
};

const QColor kFormColour(0x1c, 0x24, 0x3d);
// kTileColour also serves as the keys' border and pressed colour and as the tile letters' text
// colour.
const QColor kTileColour = platform::ui::colorFromNumber(0xFF8080);
const QColor kKeyColour = platform::ui::colorFromNumber(0xFFC0C0);
const QColor kKeyText(0x1a, 0x23, 0x7e);
const QColor kLightText(0xff, 0xff, 0xff);
const QColor kSoftText(0xc5, 0xca, 0xe9);
const QColor kTimerText(0xff, 0xeb, 0x3b);
const QColor kPraiseFill(0x1a, 0x23, 0x7e, 225);

// Places are given in twips and turned into pixels here, as they are for every widget of this
// window.
QLabel* makeLabel(QWidget* parent, const char* name, int points, bool bold, const QColor& text, const QRect& place,
                  Qt::Alignment alignment = Qt::AlignCenter)
{
    QLabel* label = activity::makeColouredLabel(parent, name, points, bold, text, alignment);
    label->setGeometry(twipsToPixels(place));
    return label;
}

}  // namespace

activity::ActivitySetup letterbeeSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("15letterbee");
    setup.centring = activity::Centring::None;
    setup.instructions = activity::InstructionRows{9, 10, 2, 3};
    return setup;
}

// The labels and timers are made in the initializer list with this window as their parent, so Qt
// deletes them with it.
frmLetterbee::frmLetterbee(RandomSource random, QWidget* parent)
    : ActivityWindow(letterbeeSetup(), parent),
      random_(std::move(random)),
      lblTranslation_(makeLabel(this, "lblTranslation", layout::kTranslationPoints, true, kLightText, layout::kTranslation)),
      // The praise sits low in its panel: the translation shows across the panel's top.
      lblMsg_(makeLabel(this, "lblMsg", 48, true, kTimerText, layout::kPraise, Qt::AlignHCenter | Qt::AlignBottom)),
      lblPhrasesleft_(makeLabel(this, "lblPhrasesleft", 12, false, kSoftText, layout::kPhrasesLeft,
                                Qt::AlignLeft | Qt::AlignVCenter)),
      lblTimer_(makeLabel(this, "lblTimer", 26, true, kTimerText, layout::kTimer)),
      lblElapsedTime_(makeLabel(this, "lblElapsedTime", 12, true, kSoftText, layout::kElapsedTime,
                                Qt::AlignRight | Qt::AlignVCenter)),
      Timer1_(new platform::ui::Timer(1000, false, this)),
      Timer2_(new platform::ui::Timer(500, false, this)),
      TimerSayLetter_(new platform::ui::Timer(2, false, this))
{
    setObjectName(QStringLiteral("frmLetterbee"));
    setFixedSize(twipsToPixels(layout::kFormSize));
    setFocusPolicy(Qt::StrongFocus);  // the keyboard's letters come to the window
    activity::setPanelLook(lblMsg_, kPraiseFill, {}, 0, 14);
    lblTranslation_->setWordWrap(true);
    lblMsg_->hide();  // its words come from the captions
    lblTimer_->setText(QStringLiteral("00:00:00"));
    connect(Timer1_, &platform::ui::Timer::timeout, this, &frmLetterbee::Timer1_Timer);
    connect(Timer2_, &platform::ui::Timer::timeout, this, &frmLetterbee::Timer2_Timer);
    connect(TimerSayLetter_, &platform::ui::Timer::timeout, this, &frmLetterbee::TimerSayLetter_Timer);
}

frmLetterbee::~frmLetterbee() = default;

// Measured once from the Buzzer resource and kept in a function-local static, so every caller sees
// the same length. Check_Letter adds it to the clock to know when a letter may be said again.
std::chrono::milliseconds frmLetterbee::buzzerLength()
{
    static const std::chrono::milliseconds length =
        platform::sound::playLength(platform::ui::resource(QStringLiteral("WAVE"), QStringLiteral("Buzzer")));
    return length;
}

// Tiles are numbered from 0 in the game's order; an index out of range, including any index before
// the first phrase, gives nullptr.
QLabel* frmLetterbee::lblLetter(int tile) const
{
    return tile >= 0 && tile < static_cast<int>(lblLetter_.size()) ? lblLetter_[static_cast<std::size_t>(tile)]
                                                                   : nullptr;
}

// Key k carries the k-th alphabet character, counting from 1; key 0 is the hidden origin, and any
// other index gives nullptr.
QPushButton* frmLetterbee::btnLetter(int key) const
{
    return key >= 0 && key < static_cast<int>(btnLetter_.size()) ? btnLetter_[static_cast<std::size_t>(key)]
                                                                 : nullptr;
}

// createKeyboard and New_Game both read alphabet_, so it is set first.
void frmLetterbee::setUpActivity()
{
    alphabet_ = alphabetFor(mTargetLanguage);
    lblMsg_->setText(mCaptions(kPraise));
    lblElapsedTime_->setText(mCaptions(kTimeWord));
    createKeyboard();
}

// One key per character of the alphabet, kKeysPerRow to a row; key 0 is the
// hidden origin. The keys never take the focus, so the keyboard's letters keep
// coming to the window.
void frmLetterbee::createKeyboard()
{
    const QList<uint> characters = alphabet_.toUcs4();
    // The loop runs one past the character count: the 65-character French alphabet makes 66
    // buttons, key 0 hidden and keys 1 to 65 labelled.
    for (int k = 0; k <= static_cast<int>(characters.size()); ++k) {
        auto* key = new QPushButton(this);
        key->setObjectName(QStringLiteral("btnLetter"));
        key->setFocusPolicy(Qt::NoFocus);
        // Every key has key 0's size; keyPosition places key k by row and column.
        const QRect place = k == 0 ? layout::kKey0 : QRect(keyPosition(k), layout::kKey0.size());
        key->setGeometry(twipsToPixels(place));
        QFont font = key->font();
        font.setPointSize(24);
        font.setBold(true);
        key->setFont(font);
        key->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                                          " border-radius: 6px; } QPushButton:pressed { background: %3; }")
                               .arg(kKeyColour.name(), kKeyText.name(), kTileColour.name()));
        // Pushed before key 0 is hidden, so btnLetter_[k] is key k for every k, 0 included.
        btnLetter_.push_back(key);
        if (k == 0) {
            key->hide();
            continue;
        }
        const auto c = static_cast<char32_t>(characters[k - 1]);
        const QString letter = QString::fromUcs4(&c, 1);
        key->setText(letter);
        key->setAccessibleName(letter);
        key->show();
        // The letter is captured by value, so each key enters exactly the character shown on it.
        connect(key, &QPushButton::clicked, this, [this, letter] { Check_Letter(letter); });
    }
}

void frmLetterbee::startGame() { New_Game(); }

void frmLetterbee::New_Game()
{
    std::vector<SpellingPhrase> phrases;
    for (const activity::ActivityPhrase& p : this->phrases()) {
        phrases.push_back({p.text1, p.text2});
    }
    game_ = std::make_unique<SpellingGame>(std::move(phrases), alphabet_, random_);
    lblTimer_->setText(QStringLiteral("00:00:00"));
    // The clock starts here, before the one-second wait, so that wait is counted in the learner's
    // time.
    start_ = activity::timeOfDayNow();
    dealt_ = false;
    // If the window is deleted during the wait, the QPointer becomes null and nothing more is
    // touched.
    const QPointer<frmLetterbee> self(this);
    platform::ui::waitSeconds(1);
    if (!self || ending())
        return;
    Timer1_->setEnabled(true);
    Timer2_->setEnabled(true);
    Next_Phrase();
}

void frmLetterbee::Next_Phrase()
{
    // Cleared while the old tiles are torn down; it is set again only once the new labels exist.
    dealt_ = false;
    if (!game_->nextPhrase())
        return;
    // Each phrase has its own tile count, places and sizes, so the old labels are deleted and
    // rebuilt.
    for (QLabel* tile : lblLetter_)
        delete tile;
    lblLetter_.clear();
    lblMsg_->hide();
    lblTranslation_->setText(game_->phrase().translation);
    activity::fitPhraseLabel(lblTranslation_, layout::kTranslationPoints, {lblTranslation_->text()});
    lblTranslation_->show();
    // phrasesLeftShown counts the phrase now in play too, so the first of two phrases reads 2.
    lblPhrasesleft_->setText(QString::number(game_->phrasesLeftShown()) + QLatin1Char(' ') + mCaptions(kLeftWord));
    for (const Tile& tile : game_->tiles()) {
        // Letters shrink with their tiles.
        const qreal points = qreal(layout::kTilePoints) * tile.size.width() / layout::kTile0.width();
        QLabel* label = activity::makeWindowLabel(this, "lblLetter", points, true);
        label->setGeometry(twipsToPixels(QRect(tile.place, tile.size)));
        label->show();
        label->raise();
        lblLetter_.push_back(label);
    }
    // The current tile starts lit, so its box shows the moment the phrase appears.
    tileLit_ = true;
    dealt_ = true;
    showTiles();
    // A phrase made only of keyless letters or blanks goes straight to the praise, and the letter
    // timers are never enabled for it.
    if (game_->phraseComplete()) {  // nothing in it to enter
        Finish_Phrase();
        return;
    }
    Timer2_->setEnabled(true);
    TimerSayLetter_->setEnabled(true);
}

// An open tile is a filled box; the current one blinks; a filled tile shows its
// letter without the box.
void frmLetterbee::showTiles()
{
    const std::vector<Tile>& tiles = game_->tiles();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        QLabel* label = lblLetter_[k];
        const bool current = static_cast<int>(k) == game_->currentTile();
        // An open tile is boxed except when it is the current tile during the unlit half of a
        // blink; then only its thicker border is drawn.
        const bool boxed = !tiles[k].filled && (!current || tileLit_);
        label->setText(tiles[k].filled ? tiles[k].letter : QString());
        label->setAccessibleName(tiles[k].filled ? tiles[k].letter : QStringLiteral("?"));
        activity::setPanelLook(label, boxed ? kTileColour : QColor(Qt::transparent), kTileColour, current ? 2 : 0, 4);
        activity::setTextColour(label, kTileColour);
    }
}

void frmLetterbee::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;  // holding a key enters its letter once
    // letterForKey gives nothing for modifiers, arrows, function keys and similar keys, so they do
    // nothing.
    if (const auto letter = letterForKey(event->key()))
        Check_Letter(*letter);
}

void frmLetterbee::Check_Letter(const QString& letter)
{
    if (!takingLetters())
        return;
    switch (game_->checkLetter(letter)) {
    case LetterResult::Ignored:
        return;
    case LetterResult::Wrong:
        shared::Play_Wave_Resource(QStringLiteral("Buzzer"), shared::kSoundAsync);
        // Measured on the active clock's monotonic milliseconds; TimerSayLetter_Timer holds back
        // the next letter until this moment.
        buzzerEndMs_ = platform::ui::activeClock().monotonicMs() + buzzerLength().count();
        break;
    case LetterResult::Right:
        // Relit so the newly current tile shows its box at once instead of mid-blink.
        tileLit_ = true;
        showTiles();
        break;
    case LetterResult::PhraseComplete:
        showTiles();
        shared::Play_Wave_Resource(QStringLiteral("CorrectBeep"), shared::kSoundAsync);
        Finish_Phrase();
        // Returns without re-enabling the letter timer, since Finish_Phrase has just turned it
        // off.
        return;
    }
    // After a wrong letter this says the same tile's letter again; after a right one it says the
    // next tile's.
    TimerSayLetter_->setEnabled(true);
}

// The letter waits for a buzzer still playing, which it would cut short: the
// timer stays on and looks again at its next tick.
void frmLetterbee::TimerSayLetter_Timer()
{
    if (takingLetters() && platform::ui::activeClock().monotonicMs() < buzzerEndMs_)
        return;
    // Turned off before speaking, so each enabling says the letter once; if letters are no longer
    // taken, the timer simply stops.
    TimerSayLetter_->setEnabled(false);
    if (!takingLetters())
        return;
    const Tile& tile = game_->tiles()[static_cast<std::size_t>(game_->currentTile())];
    // The letter is said synchronously under its language's sound name; a letter with no recording
    // plays nothing.
    Play_Letter_Sound(letterSoundName(tile.letter, mTargetLanguage), mTargetLanguage, shared::kSoundSync);
}

void frmLetterbee::Timer2_Timer()
{
    if (!takingLetters())
        return;
    // Flips on each tick; showTiles boxes the current tile only on lit ticks.
    tileLit_ = !tileLit_;
    showTiles();
}

void frmLetterbee::Finish_Phrase()
{
    // The blinking and the letter voice stop so that nothing blinks or is said during the praise
    // and the pauses.
    Timer2_->setEnabled(false);
    TimerSayLetter_->setEnabled(false);
    // The translation stays readable in front of the praise.
    lblMsg_->show();
    lblMsg_->raise();
    lblTranslation_->setText(game_->phrase().translation);
    lblTranslation_->show();
    lblTranslation_->raise();
    // If another phrase is dealt during a pause, game_->round() differs from this value and this
    // call stops, leaving that phrase alone.
    const int round = game_->round();
    const QPointer<frmLetterbee> self(this);
    const auto stillThisPhrase = [&] { return self && !ending() && game_->round() == round; };
    platform::ui::waitSeconds(1);
    if (!stillThisPhrase())
        return;
    // The phrase's own recording plays synchronously, between a one-second and a two-second pause.
    shared::Play_Sound_File(phraseAt(game_->phraseIndex()).sound, shared::kSoundSync);
    if (!stillThisPhrase())
        return;
    platform::ui::waitSeconds(2);
    if (!stillThisPhrase())
        return;
    // Once every phrase has been dealt, the game ends here instead of dealing another phrase.
    if (!game_->allDealt()) {
        Next_Phrase();
        return;
    }
    endGame();
}

void frmLetterbee::endGame()
{
    dealt_ = false;
    lblPhrasesleft_->setText(QStringLiteral("0 ") + mCaptions(kLeftWord));
    // Stopping Timer1 freezes lblTimer, and its text is what gets saved.
    Timer1_->setEnabled(false);
    // The score is the time the learner last saw on the clock.
    saveTimeScore(lblTimer_->text(), kTop10, kBegin);
}

void frmLetterbee::Timer1_Timer()
{
    // Before the first New_Game there is no game and no start time to count from.
    if (ending() || !game_)
        return;
    // The elapsed time from start_ to now, shown in the form 00:00:09.
    lblTimer_->setText(elapsed::ElapsedTime::between(start_, activity::timeOfDayNow()).text());
}

void frmLetterbee::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole window is filled with the form colour; the labels and keys draw over it.
    painter.fillRect(rect(), kFormColour);
}

void frmLetterbee::closeEvent(QCloseEvent* event)
{
    // All three timers stop before the base class handles the close, so none of them fires on a
    // closing window.
    Timer1_->setEnabled(false);
    Timer2_->setEnabled(false);
    TimerSayLetter_->setEnabled(false);
    ActivityWindow::closeEvent(event);
}

}  // namespace letterbee
