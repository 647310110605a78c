/*
 * Runs the listen-and-choose window. It builds the labels and two timers, and once the framework
 * has read the study list it makes a StudybookGame from the phrases' translations and sizes the
 * window to the list. Every click, press, pointer move and tick goes to game_, and the labels are
 * then redrawn from the game's labels, hover changes and counts. Timer3_ drives the shuffle that
 * Start_Round begins and that picks may restart, while timTimer_ keeps the clock text current.
 * game_ stays null until afterStudyList, so each handler checks it, and ending() is checked again
 * after each modal message before anything more is shown.
 */
#include "activities/drills/02studybook/window/frmStudybook.h"

#include "activities/drills/02studybook/rules/StudybookLayout.h"
#include "activities/drills/02studybook/window/StudybookPictures.h"
#include "activities/framework/windows/ClockTime.h"
#include "activities/framework/windows/PhraseFit.h"
#include "activities/framework/windows/ShapeButton.h"
#include "activities/framework/windows/WindowColours.h"
#include "activities/framework/windows/WindowLabels.h"
#include "activities/framework/windows/frmMsg.h"
#include "shared/Sound.h"
#include "shared/TileBackground.h"
#include "platform/ui/Colors.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>

using platform::ui::twipsToPixels;

namespace studybook {

namespace {

// Caption rows of the activity's caption table.
enum Caption {
    // Rows 2, 3, 13 and 14 go to the instruction window through studybookSetup rather than being
    // named here.
    kClockHeading = 4,
    kPhrasesLeftWord = 5,
    kWrongHeading = 6,
    kWrongLine = 7,
    kFinishHeading = 8,
    kFinishText = 9,
    kOkText = 10,
    kTop10 = 11,
    kTaskLine = 12,
    kHearAgain = 15,
};

}  // namespace

activity::ActivitySetup studybookSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("02studybook");
    setup.centring = activity::Centring::AfterStudyList;
    setup.instructions = activity::InstructionRows{13, 14, 2, 3};
    return setup;
}

// lblPhrase_ starts out holding label 0 only; the other labels are loaded in setUpActivity, once
// the list's length is known.
frmStudybook::frmStudybook(RandomSource random, QWidget* parent)
    : ActivityWindow(studybookSetup(), parent),
      random_(std::move(random)),
      lblPhrase_(new ClickLabel(this)),
      lblHearAgain_(new ClickLabel(this)),
      lblInstructions_(activity::makeWindowLabel(this, "lblInstructions", 11, false, Qt::AlignLeft | Qt::AlignVCenter)),
      lblSubject_(activity::makeWindowLabel(this, "lblSubject", 16, true, Qt::AlignLeft | Qt::AlignVCenter)),
      lblElapsedTime_(activity::makeWindowLabel(this, "lblElapsedTime", 11, true)),
      lblTimer_(activity::makeWindowLabel(this, "lblTimer", 20, true)),
      lblPhrasesLeft_(activity::makeWindowLabel(this, "lblPhrasesLeft", 11, false)),
      timTimer_(new platform::ui::Timer(kClockIntervalMs, false, this)),
      Timer3_(new platform::ui::Timer(kShuffleIntervalMs, false, this)),
      background_(studybookBackground())
{
    setObjectName(QStringLiteral("frmStudybook"));
    setMouseTracking(true);
    timTimer_->setObjectName(QStringLiteral("timTimer"));
    Timer3_->setObjectName(QStringLiteral("Timer3"));
    // timTimer_ is enabled only in afterStudyList. Timer3_ is enabled by Start_Round and, while
    // the game still shuffles, by Timer3_Timer and lblPhrase_Click.
    connect(timTimer_, &platform::ui::Timer::timeout, this, &frmStudybook::timTimer_Timer);
    connect(Timer3_, &platform::ui::Timer::timeout, this, &frmStudybook::Timer3_Timer);
    createControls();
}

frmStudybook::~frmStudybook() = default;

void frmStudybook::createControls()
{
    using namespace layout;
    // Places are given in twips and turned into pixels; the subject and instructions span the form
    // less a margin on each side.
    lblSubject_->setGeometry(twipsToPixels(QRect(kMargin, kSubjectTop, kFormWidth - 2 * kMargin, kSubjectHeight)));
    lblInstructions_->setGeometry(twipsToPixels(QRect(kMargin, kInstructionsTop, kFormWidth - 2 * kMargin, kInstructionsHeight)));
    lblInstructions_->setWordWrap(true);

    lblHearAgain_->setObjectName(QStringLiteral("lblHearAgain"));
    QFont hearFont = lblHearAgain_->font();
    hearFont.setPointSize(kHearAgainPoints);
    hearFont.setUnderline(true);
    lblHearAgain_->setFont(hearFont);
    activity::setTextColour(lblHearAgain_, QColor(0x1a, 0x4f, 0x9c));
    lblHearAgain_->setGeometry(twipsToPixels(QRect(kMargin, kHearAgainTop, kChoiceWidth, kHearAgainHeight)));
    connect(lblHearAgain_, &ClickLabel::clicked, this, &frmStudybook::lblHearAgain_Click);
    // Holding the button down enlarges the link and releasing it restores its size; the rules are
    // in lblHearAgain_Press.
    connect(lblHearAgain_, &ClickLabel::pressed, this, [this] { lblHearAgain_Press(true); });
    connect(lblHearAgain_, &ClickLabel::released, this, [this] { lblHearAgain_Press(false); });
    // Hovering over the link makes it bold only while picks are taken; moving onto a choice or the
    // bare window turns the bold off again.
    connect(lblHearAgain_, &ClickLabel::pointerMoved, this, [this] {
        if (picksTaken())
            setHearAgainBold(true);
    });

    // Only label 0 is styled and placed here; setUpActivity loads the rest, moves each to its row
    // and wires it.
    ClickLabel* first = lblPhrase_[0];
    first->setObjectName(QStringLiteral("lblPhrase"));
    QFont choiceFont = first->font();
    choiceFont.setPointSize(kChoicePoints);
    choiceFont.setBold(true);
    first->setFont(choiceFont);
    first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    first->setGeometry(twipsToPixels(QRect(kChoiceLeft, choiceTop(0), kChoiceWidth, kChoiceHeight)));
    activity::setTextColour(first, platform::ui::qbColor(kRestColor));
    connectChoice(0);

    lblElapsedTime_->setGeometry(twipsToPixels(QRect(kSideLeft, kElapsedTop, kSideWidth, kElapsedHeight)));
    lblTimer_->setGeometry(twipsToPixels(QRect(kSideLeft, kTimerTop, kSideWidth, kTimerHeight)));
    lblTimer_->setText(elapsed::ElapsedTime().text());
    activity::setTextColour(lblTimer_, QColor(0x1d, 0x4f, 0x7a));
    lblPhrasesLeft_->setGeometry(twipsToPixels(QRect(kSideLeft, kPhrasesLeftTop, kSideWidth, kPhrasesLeftHeight)));
    lblPhrasesLeft_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPhrasesLeft_->setWordWrap(true);
    // Until the study list is read, the window is sized for a single row of choices.
    setFixedSize(twipsToPixels(QSize(kFormWidth, formHeight(1))));
}

// index is captured by value, so each label's handlers report their own place to the game.
void frmStudybook::connectChoice(int index)
{
    ClickLabel* label = lblPhrase_[index];
    connect(label, &ClickLabel::clicked, this, [this, index] { lblPhrase_Click(index); });
    connect(label, &ClickLabel::pressed, this, [this, index] { lblPhrase_Press(index, true); });
    connect(label, &ClickLabel::released, this, [this, index] { lblPhrase_Press(index, false); });
    connect(label, &ClickLabel::pointerMoved, this, [this, index] { lblPhrase_MouseMove(index); });
}

void frmStudybook::afterStudyList()
{
    // The game gets only the translations, in study-list order; positions it reports are later
    // passed to phraseAt in playPhrase.
    std::vector<QString> translations;
    for (const activity::ActivityPhrase& phrase : phrases())
        translations.push_back(phrase.text2);
    // From here on game_ is non-null; before this point every handler returns early.
    game_ = std::make_unique<StudybookGame>(std::move(translations), random_, activity::timeOfDayNow);
    // The window's height follows the list; the framework centres it once sized.
    setFixedSize(twipsToPixels(QSize(layout::kFormWidth, layout::formHeight(phraseCount()))));
    // The clock counts from here, the instruction window's time included.
    game_->startClock();
    timTimer_->setEnabled(true);
}

void frmStudybook::setUpActivity()
{
    lblHearAgain_->setText(mCaptions(kHearAgain));
    lblInstructions_->setText(mCaptions(kTaskLine));
    lblSubject_->setText(mSubject);
    lblElapsedTime_->setText(mCaptions(kClockHeading));
    QStringList translations;
    for (int position = 0; position < game_->phraseCount(); ++position)
        translations << game_->translation(position);
    // fitPhraseLabel sees every translation, so the size it returns fits the longest one.
    // lblPhrase_Press grows labels from this size and restores them to it.
    choicePoints_ = activity::fitPhraseLabel(lblPhrase_[0], layout::kChoicePoints, translations);
    // Label 0 is already placed, so loading starts at 1. Each new label keeps its x and takes the
    // row top of its index, converted from twips to pixels.
    for (int index = 1; index < phraseCount(); ++index) {
        ClickLabel* label = lblPhrase_.load(index);
        label->move(label->x(), twipsToPixels(QPoint(0, layout::choiceTop(index))).y());
        connectChoice(index);
        label->show();
    }
    showPhrasesLeft();
}

void frmStudybook::startGame() { Start_Round(); }

// Nothing starts before the game exists or while the window is ending; otherwise the count is
// refreshed and the shuffle timer takes over.
void frmStudybook::Start_Round()
{
    if (!game_ || ending())
        return;
    game_->Start_Round();
    showPhrasesLeft();
    Timer3_->setEnabled(true);
}

// Each tick is one shuffle step. The timer stays on only while the game still shuffles, and the
// choices are redrawn before any sound plays.
void frmStudybook::Timer3_Timer()
{
    if (!game_ || ending())
        return;
    const ShuffleStep step = game_->shuffleTick();
    Timer3_->setEnabled(game_->shuffling());
    showChoices();
    if (step.playShuffleSound)
        shared::Play_Wave_Resource(QStringLiteral("Robot"), shared::kSoundAsync);
    // Only the step that reports the deal plays the phrase, synchronously, after the labels
    // already show the dealt order.
    if (step.dealt)
        playPhrase();
}

void frmStudybook::timTimer_Timer()
{
    // clockTick hands back the clock text to show, so the label follows the game's clock.
    if (game_)
        lblTimer_->setText(game_->clockTick());
}

void frmStudybook::lblPhrase_Click(int index)
{
    if (!game_ || ending())
        return;
    const PickOutcome outcome = game_->pick(index);
    // An ignored pick changes nothing, not even a shuffle that is still running.
    if (outcome.result == PickResult::Ignored)
        return;
    // The pick ends a shuffle that was still running, before any sound or message.
    Timer3_->setEnabled(false);
    showChoices();
    // A wrong pick buzzes and shows the right translation in a modal message; a right one plays
    // the bonus sound.
    if (outcome.result == PickResult::Wrong) {
        shared::Play_Wave_Resource(QStringLiteral("Buzzer"), shared::kSoundAsync);
        showWrongAnswer(outcome.rightTranslation);
    } else {
        shared::Play_Wave_Resource(QStringLiteral("Bonus"), shared::kSoundAsync);
    }
    // The window may start ending while a modal message is up, so nothing more is shown or started
    // once ending() is set.
    if (ending())
        return;
    showPhrasesLeft();
    // The finishing pick goes to finish without continueAfterPick. Any other pick lets the game go
    // on, and the shuffle timer is enabled only if the game shuffles again.
    if (outcome.result == PickResult::Finished) {
        finish();
        return;
    }
    game_->continueAfterPick();
    Timer3_->setEnabled(game_->shuffling());
}

// The clock timer stops first, so no tick changes the label while the message is up; the same
// clockText is shown here and saved below.
void frmStudybook::finish()
{
    timTimer_->setEnabled(false);
    lblTimer_->setText(game_->clockText());
    frmMsg message(this);
    message.lblMsg()->setText(mCaptions(kFinishHeading));
    message.lblmsg2()->clear();
    message.lblAnswer()->setText(QStringLiteral("\n") + mCaptions(kFinishText));
    message.lblOK()->setText(QStringLiteral("\n") + mCaptions(kOkText));
    message.showModal();
    // If the window is ending when the message closes, nothing is saved. Otherwise saveTimeScore
    // gets the time along with the top-ten and OK caption rows.
    if (ending())
        return;
    saveTimeScore(game_->clockText(), kTop10, kOkText);
}

void frmStudybook::showWrongAnswer(const QString& rightTranslation)
{
    frmMsg message(this);
    message.lblMsg()->setText(mCaptions(kWrongHeading));
    message.lblmsg2()->setText(mCaptions(kWrongLine));
    message.lblAnswer()->setText(rightTranslation);
    message.lblOK()->setText(QStringLiteral("\n") + mCaptions(kOkText));
    message.showModal();
}

void frmStudybook::playPhrase()
{
    if (!game_)
        return;
    // Nothing plays once every phrase is answered: there is no phrase past the end.
    if (const std::optional<int> position = game_->phraseToPlay())
        shared::Play_Sound_File(phraseAt(*position).sound, shared::kSoundSync);
}

void frmStudybook::lblHearAgain_Click()
{
    // The phrase is replayed only while picks are taken; otherwise the click does nothing.
    if (picksTaken())
        playPhrase();
}

void frmStudybook::lblHearAgain_Press(bool down)
{
    // A press enlarges the link only while picks are taken, but a release always restores the rest
    // size, so the link never stays large.
    if (down && !picksTaken())
        return;
    platform::ui::setFontPoints(lblHearAgain_, down ? layout::kHearAgainPressedPoints : layout::kHearAgainPoints);
}

void frmStudybook::lblPhrase_Press(int index, bool down)
{
    // A null entry is skipped.
    ClickLabel* label = lblPhrase_[index];
    // A label grows while held down, and always returns to its size on release.
    if (!label || (down && !picksTaken()))
        return;
    // Held down it grows as far as its text still fits.
    if (down)
        activity::fitPhraseLabel(label, choicePoints_ + layout::kChoicePressGrowth, {label->text()});
    else
        platform::ui::setFontPoints(label, choicePoints_);
}

void frmStudybook::lblPhrase_MouseMove(int index)
{
    // Hovers are ignored unless picks are taken. The game decides which label rests and which is
    // hovered, and only those two are recoloured.
    if (!picksTaken())
        return;
    showHover(game_->hoverLabel(index));
    setHearAgainBold(false);
}

void frmStudybook::Form_MouseMove()
{
    if (!picksTaken())
        return;
    // leaveLabels reports the label the pointer left. A negative rested index means none was
    // hovered, so nothing is redrawn and the link keeps its weight.
    const HoverChange change = game_->leaveLabels();
    if (change.rested >= 0) {
        showHover(change);
        setHearAgainBold(false);
    }
}

void frmStudybook::mouseMoveEvent(QMouseEvent*) { Form_MouseMove(); }

void frmStudybook::showChoices()
{
    // The text and colour of every label the game lists are redrawn; an index with no loaded label
    // is skipped.
    const std::vector<ChoiceLabel>& labels = game_->labels();
    for (int index = 0; index < static_cast<int>(labels.size()); ++index) {
        ClickLabel* label = lblPhrase_[index];
        if (!label)
            continue;
        label->setText(labels[static_cast<std::size_t>(index)].text);
        activity::setTextColour(label, platform::ui::qbColor(labels[static_cast<std::size_t>(index)].color));
    }
}

void frmStudybook::showHover(const HoverChange& change)
{
    // Either index may be -1, meaning that side has nothing to recolour; each colour is read back
    // from the game's labels.
    for (int index : {change.rested, change.hovered}) {
        if (ClickLabel* label = index >= 0 ? lblPhrase_[index] : nullptr)
            activity::setTextColour(label, platform::ui::qbColor(game_->labels()[static_cast<std::size_t>(index)].color));
    }
}

void frmStudybook::showPhrasesLeft()
{
    // The label shows the count, a space and the caption word, for example "3 " followed by the
    // text of row 5.
    if (game_)
        lblPhrasesLeft_->setText(QString::number(game_->phrasesLeft()) + QLatin1Char(' ') + mCaptions(kPhrasesLeftWord));
}

void frmStudybook::setHearAgainBold(bool bold)
{
    QFont font = lblHearAgain_->font();
    // Returning when the weight is already right keeps frequent pointer moves from resetting the
    // font every time.
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    lblHearAgain_->setFont(font);
}

// Picks are taken only when a game exists, the window is not ending, and the game itself accepts
// them.
bool frmStudybook::picksTaken() const { return game_ && !ending() && game_->acceptsPicks(); }

// The pixmap made once in the constructor is tiled by TileBackground on each paint.
void frmStudybook::paintEvent(QPaintEvent*) { shared::TileBackground(*this, background_); }

void frmStudybook::closeEvent(QCloseEvent* event)
{
    // Nothing ticks or plays once the window is closing.
    Timer3_->setEnabled(false);
    timTimer_->setEnabled(false);
    ActivityWindow::closeEvent(event);
}

}  // namespace studybook
