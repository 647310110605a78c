/*
 * Runs the spotter drill: a table of SpotterCard buttons shows translations while a phrase's sound
 * plays, and the learner clicks the matching card. The constructor builds the counters, the
 * headings, the hear-again button and card 0. afterStudyList creates the SpotterGame once
 * phraseCount() is known. setUpActivity fills the captions and loads, places and connects the
 * remaining cards. startGame calls Deal_Choices, which captions every card and asks Next_Target
 * for a sound. Every click goes through game_->click, then plays a sound, updates the counts and
 * moves to the next target, and End_Game saves the percentage once no target is left. game_ is
 * null until afterStudyList, so handlers that can run earlier check it.
 */
#include "activities/drills/08spotter/window/frmSpotter.h"

#include "activities/drills/08spotter/rules/SpotterLayout.h"
#include "activities/framework/windows/WindowColours.h"
#include "activities/framework/windows/WindowLabels.h"
#include "shared/Sound.h"
#include "shared/TileBackground.h"
#include "platform/ui/Colors.h"
#include "platform/ui/SvgPicture.h"
#include "platform/ui/Twips.h"

using platform::ui::twipsToPixels;

namespace spotter {

namespace {

// Caption rows of the activity's caption table.
namespace row {
// Indices into mCaptions for this activity; setUpActivity and End_Game read them.
enum Caption {
    kWrongHeading = 4,
    kRightHeading = 5,
    kPercentHeading = 6,
    kTop10 = 7,
    kOkText = 8,
    kHearAgain = 11,
};
}  // namespace row

// Builds a 20-point bold counter label in the given colour, placed at a twip rectangle.
QLabel* counterLabel(QWidget* parent, const char* name, const QRect& twips, const QColor& colour)
{
    QLabel* label = activity::makeColouredLabel(parent, name, 20, true, colour);
    label->setGeometry(twipsToPixels(twips));
    return label;
}

}  // namespace

activity::ActivitySetup spotterSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("08spotter");
    setup.centring = activity::Centring::AfterCaptions;
    setup.instructions = activity::InstructionRows{10, 9, 2, 3};
    return setup;
}

// lblPhrase_ starts with card 0 only. lblCaption_ slots are 0 for percent, 1 for right and 2 for
// wrong, which createControls and setUpActivity both depend on.
frmSpotter::frmSpotter(RandomSource random, QWidget* parent)
    : ActivityWindow(spotterSetup(), parent),
      random_(std::move(random)),
      lblPhrase_(new SpotterCard(this)),
      lblCaption_{activity::makeWindowLabel(this, "lblCaption_0", 10, true),
                  activity::makeWindowLabel(this, "lblCaption_1", 10, true),
                  activity::makeWindowLabel(this, "lblCaption_2", 10, true)},
      lblWrong_(counterLabel(this, "lblWrong", layout::kWrongCount, platform::ui::qbColor(12))),
      lblRight_(counterLabel(this, "lblRight", layout::kRightCount, platform::ui::qbColor(10))),
      lblPercentage_(counterLabel(this, "lblPercentage", layout::kPercentage, platform::ui::qbColor(15))),
      btnHearAgain_(new QPushButton(this)),
      background_(platform::ui::pictureResource(QStringLiteral("spotter-background")))
{
    setObjectName(QStringLiteral("frmSpotter"));
    createControls();
}

frmSpotter::~frmSpotter() = default;

void frmSpotter::createControls()
{
    using namespace layout;
    // This order matches the lblCaption_ slots: 0 gets the percent heading, 1 the right heading, 2
    // the wrong heading.
    const std::array<QRect, 3> headings{kPercentHeading, kRightHeading, kWrongHeading};
    for (std::size_t k = 0; k < headings.size(); ++k) {
        lblCaption_[k]->setGeometry(twipsToPixels(headings[k]));
        activity::setTextColour(lblCaption_[k], platform::ui::qbColor(15));
    }
    // The counters show zeros until showCounts first runs after a click.
    lblWrong_->setText(QStringLiteral("0"));
    lblRight_->setText(QStringLiteral("0"));
    lblPercentage_->setText(QStringLiteral("0%"));

    btnHearAgain_->setObjectName(QStringLiteral("btnHearAgain"));
    btnHearAgain_->setGeometry(twipsToPixels(kHearAgain));
    QFont font = btnHearAgain_->font();
    font.setPointSize(11);
    font.setBold(true);
    btnHearAgain_->setFont(font);
    connect(btnHearAgain_, &QPushButton::clicked, this, &frmSpotter::btnHearAgain_Click);

    SpotterCard* first = lblPhrase_[0];
    first->setObjectName(QStringLiteral("lblPhrase"));
    // Card 0 sits at the frame's top-left and takes its size from sizeHint, which covers frame and
    // shadow.
    first->setGeometry(QRect(twipsToPixels(kFrame.topLeft()), first->sizeHint()));
    // Card 0 is connected here once; the loop in setUpActivity starts at 1 so that this card is
    // never connected twice.
    connect(first, &SpotterCard::clicked, this, [this] { lblPhrase_Click(0); });

    setFixedSize(twipsToPixels(QSize(kFormWidth, kFormHeight)));
}

// Built here because phraseCount() depends on the study list; it replaces any game built before.
void frmSpotter::afterStudyList() { game_ = std::make_unique<SpotterGame>(phraseCount(), random_); }

void frmSpotter::setUpActivity()
{
    lblCaption_[2]->setText(mCaptions(row::kWrongHeading));
    lblCaption_[1]->setText(mCaptions(row::kRightHeading));
    lblCaption_[0]->setText(mCaptions(row::kPercentHeading));
    btnHearAgain_->setText(mCaptions(row::kHearAgain));
    // places has one entry per card. Entry 0 is unused because card 0 was already placed in
    // createControls.
    const std::vector<QPoint> places = layout::arrayPlaces(layout::kFrame.topLeft(), phraseCount());
    for (int index = 1; index < phraseCount(); ++index) {
        SpotterCard* card = lblPhrase_.load(index);
        card->move(twipsToPixels(places[static_cast<std::size_t>(index)]));
        // index is captured by value, so each card reports its own position.
        connect(card, &SpotterCard::clicked, this, [this, index] { lblPhrase_Click(index); });
        card->show();
    }
}

void frmSpotter::startGame() { Deal_Choices(); }

void frmSpotter::Deal_Choices()
{
    // Does nothing before afterStudyList or while the window is ending.
    if (!game_ || ending())
        return;
    game_->Deal_Choices();
    for (int index = 0; index < game_->cardCount(); ++index) {
        const QString& translation = phraseAt(game_->phraseOnCard(index)).text2;
        SpotterCard* card = lblPhrase_[index];
        // The leading "\n" makes the empty first line that the card's caption format expects.
        card->setCaption(QStringLiteral("\n") + translation);
    }
    Next_Target();
}

void frmSpotter::Next_Target()
{
    // false means no target is left, so the game ends instead of playing a sound.
    if (!game_->Next_Target()) {
        End_Game();
        return;
    }
    playTarget();
}

// Saves game_->percent() with the top-10 and OK caption rows.
void frmSpotter::End_Game() { saveNumberScore(game_->percent(), row::kTop10, row::kOkText); }

void frmSpotter::lblPhrase_Click(int index)
{
    if (!game_ || ending())
        return;
    const ClickResult result = game_->click(index);
    // An ignored click plays nothing and changes no count.
    if (result == ClickResult::Ignored)
        return;
    if (result == ClickResult::Right) {
        // The card stays on the table while its "yes" is heard.
        shared::Play_Wave_Resource(QStringLiteral("YES"), shared::kSoundSync);
        lblPhrase_[index]->hide();
    } else {
        shared::Play_Wave_Resource(QStringLiteral("NO"), shared::kSoundSync);
    }
    // Checked again after the synchronous sound, so a window that has started ending updates no
    // counts and plays no further target.
    if (ending())
        return;
    showCounts();
    Next_Target();
}

void frmSpotter::btnHearAgain_Click()
{
    // Replays only while the game waits for a click, so the button does nothing between targets or
    // after the end.
    if (game_ && !ending() && game_->awaitingClick())
        playTarget();
}

void frmSpotter::playTarget()
{
    // Plays the current target's sound file asynchronously.
    shared::Play_Sound_File(phraseAt(game_->targetPhrase().value()).sound, shared::kSoundAsync);
}

void frmSpotter::showCounts()
{
    lblRight_->setText(QString::number(game_->rightCount()));
    lblWrong_->setText(QString::number(game_->wrongCount()));
    // Shows the percentage as a whole number followed by "%", for example "66%".
    lblPercentage_->setText(QString::number(game_->percent()) + QLatin1Char('%'));
}

// Tiles the background picture loaded in the constructor across the whole window.
void frmSpotter::paintEvent(QPaintEvent*) { shared::TileBackground(*this, background_); }

}  // namespace spotter
