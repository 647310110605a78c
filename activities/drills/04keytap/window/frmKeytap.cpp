/*
 * Runs the typing drill in a Qt window. Key presses that reach the Picture1 frame are caught by
 * the event filter, turned into Keystrokes and handed to a TypingDrill; the drill's result picks a
 * beep, a sound and which row labels to refresh. afterCaptions refuses a list with an overlong
 * text before setUpActivity calls Initialize, which builds the drill and three labels per row. A
 * one-second Timer1, started by the first keystroke, asks the drill for the current words per
 * minute. On the Finished result, finishDrill stops the clock, shows the speed in a modal frmMsg
 * and stores it as a number score, unless the window has gone or is ending.
 */
#include "activities/drills/04keytap/window/frmKeytap.h"

#include "activities/drills/04keytap/rules/KeytapLayout.h"
#include "activities/framework/windows/WindowColours.h"
#include "activities/framework/windows/WindowLabels.h"
#include "activities/framework/windows/ShapeButton.h"
#include "activities/framework/windows/frmMsg.h"
#include "shared/Sound.h"
#include "platform/ui/Colors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PlaceControl.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPointer>

using platform::ui::twipsToPixels;

namespace keytap {

namespace {

// Caption rows of the activity's caption table.
enum Caption {
    kActivityName = 2,
    kSeparator = 4,
    kWordsPerMinuteUnit = 5,
    kWellDone = 6,
    kOk = 7,
    kTop10 = 8,
    kOverlong = 11,
};

const QColor kFormColour(0x1e, 0x27, 0x33);
const QColor kPhraseText = platform::ui::colorFromNumber(0xC0C0C0);
const QColor kRedText = platform::ui::colorFromNumber(0x0000FF);
const QColor kGreenText = platform::ui::colorFromNumber(0x00FF00);
const QColor kKeyBoxFill(0, 0, 0);

const Qt::Alignment kRowAlignment = Qt::AlignLeft | Qt::AlignTop;

// Makes one row label, passing 9 and true as the WPM labels pass their size and boldness, at the
// row's place counted from row0, converted from twips. The explicit show is needed because the
// labels are created after the parent may already be visible.
QLabel* rowLabel(QWidget* parent, const char* name, const QRect& row0, int row, const QColor& colour)
{
    QLabel* label = activity::makeColouredLabel(parent, name, 9, true, colour, kRowAlignment);
    label->setGeometry(twipsToPixels(layout::rowPlace(row0, row)));
    label->show();
    return label;
}

}  // namespace

// Settings for ActivityWindow: the program key, centring once the captions are loaded, and the
// caption rows used by the instruction window.
activity::ActivitySetup keytapSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("04keytap");
    setup.centring = activity::Centring::AfterCaptions;
    setup.instructions = activity::InstructionRows{9, 10, 2, 3};
    return setup;
}

// lblWPM_ and lblWPM2_ are created inside Picture1_, so Picture1_ must be declared before them for
// this initialiser list to be valid.
frmKeytap::frmKeytap(QWidget* parent)
    : ActivityWindow(keytapSetup(), parent),
      Picture1_(platform::ui::placeControl(new QFrame(this), "Picture1", layout::kKeyBox)),
      lblWPM_(activity::makeWindowLabel(Picture1_, "lblWPM", 14.25, true)),
      lblWPM2_(activity::makeWindowLabel(Picture1_, "lblWPM2", 9.75, false, Qt::AlignLeft | Qt::AlignVCenter)),
      Timer1_(new platform::ui::Timer(1000, false, this))
{
    setObjectName(QStringLiteral("frmKeytap"));
    setFixedSize(twipsToPixels(layout::kFormSize));
    // The form takes no focus itself, which leaves every key to the key box.
    setFocusPolicy(Qt::NoFocus);

    // The key box is the one control that takes the focus; it receives every key.
    Picture1_->setFocusPolicy(Qt::StrongFocus);
    // Routes the box's events to eventFilter below.
    Picture1_->installEventFilter(this);
    QPalette boxPalette = Picture1_->palette();
    boxPalette.setColor(QPalette::Window, kKeyBoxFill);
    Picture1_->setPalette(boxPalette);
    // Without auto-fill, the palette's Window colour would not be painted behind the box.
    Picture1_->setAutoFillBackground(true);
    lblWPM_->setGeometry(twipsToPixels(layout::kWordsPerMinute));
    lblWPM2_->setGeometry(twipsToPixels(layout::kWordsPerMinuteUnit));
    activity::setTextColour(lblWPM_, kGreenText);
    activity::setTextColour(lblWPM2_, kGreenText);
    lblWPM_->setText(QStringLiteral("00"));

    // Each one-second timeout refreshes the speed through Timer1_Timer.
    connect(Timer1_, &platform::ui::Timer::timeout, this, &frmKeytap::Timer1_Timer);
}

frmKeytap::~frmKeytap() = default;

// A bounds-checked lookup: a negative row or one past the end gives null instead of an
// out-of-range access.
QLabel* frmKeytap::labelAt(const std::vector<QLabel*>& labels, int row)
{
    return row >= 0 && row < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(row)] : nullptr;
}

// Copies each activity phrase's two texts into a TypingPhrase, keeping the list order.
std::vector<TypingPhrase> frmKeytap::studyPhrases() const
{
    std::vector<TypingPhrase> phrases;
    for (const activity::ActivityPhrase& p : this->phrases()) {
        phrases.push_back({p.text1, p.text2});
    }
    return phrases;
}

// A list the drill cannot show ends the program before any row is laid out.
bool frmKeytap::afterCaptions()
{
    if (!Has_Overlong_Phrase(studyPhrases()))
        return true;
    // The message text comes from caption kOverlong and the title from the activity name;
    // returning false stops the set-up.
    platform::ui::showMessage(mCaptions(kOverlong), platform::ui::MessageIcon::Exclamation,
                              platform::ui::MessageButtons::Ok, mCaptions(kActivityName), this);
    return false;
}

// The unit caption is set after Initialize and also names the key box for screen readers.
void frmKeytap::setUpActivity()
{
    Initialize();
    lblWPM2_->setText(mCaptions(kWordsPerMinuteUnit));
    Picture1_->setAccessibleName(mCaptions(kWordsPerMinuteUnit));
}

void frmKeytap::Initialize()
{
    // A new drill replaces any earlier one, and the old row labels are deleted first, so calling
    // Initialize again still leaves exactly one set of labels per row.
    drill_ = std::make_unique<TypingDrill>(studyPhrases(), mCaptions(kSeparator));
    for (std::vector<QLabel*>* labels : {&lblphrase_, &lblrojo_, &lblverde_}) {
        for (QLabel* label : *labels)
            delete label;
        labels->clear();
    }
    // Per row, the text to type at the bottom, the red label above it and the
    // green one on top, so only a wrong character shows red.
    for (int row = 0; row < drill_->rowCount(); ++row) {
        lblphrase_.push_back(rowLabel(this, "lblphrase", layout::kPhraseRow0, row, kPhraseText));
        lblrojo_.push_back(rowLabel(this, "lblrojo", layout::kRedRow0, row, kRedText));
        lblverde_.push_back(rowLabel(this, "lblverde", layout::kGreenRow0, row, kGreenText));
        lblphrase_.back()->setText(drill_->rowText(row));
    }
    // The clock stays off and the speed reads 00 until the first keystroke.
    Timer1_->setEnabled(false);
    lblWPM_->setText(QStringLiteral("00"));
}

// Gives the key box the focus so that the learner's keys arrive at it.
void frmKeytap::startGame() { Picture1_->setFocus(Qt::OtherFocusReason); }

bool frmKeytap::eventFilter(QObject* watched, QEvent* event)
{
    // One key event can yield zero or several keystrokes. The tests show Left, Tab and Shift yield
    // none, since any stroke would start the clock, while Backspace and Return yield some.
    if (watched == Picture1_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const Keystroke& stroke : keystrokesFor(key->key(), key->modifiers(), key->text()))
            Picture1_KeyPress(stroke);
        return true;  // Tab and the arrows never move the focus away
    }
    return ActivityWindow::eventFilter(watched, event);
}

void frmKeytap::Picture1_KeyPress(const Keystroke& key)
{
    // Strokes are dropped before Initialize, once the drill is finished, and while the window is
    // ending.
    if (ending() || !drill_ || drill_->finished())
        return;
    Timer1_->setEnabled(true);  // an enabled clock runs on unchanged
    // The row is read before the press, because a stroke that completes a row may move the drill
    // on; the labels refreshed are those of the row just typed into.
    const int row = drill_->row();
    switch (drill_->press(key)) {
    // A beep changes no label and plays no sound file.
    case KeyResult::Beep:
        QApplication::beep();
        return;
    case KeyResult::Nothing:
        return;
    case KeyResult::Wrong:
        showTyped(row);
        shared::Play_Wave_Resource(QStringLiteral("stopWhipe"), shared::kSoundAsync);
        return;
    case KeyResult::Right:
        showTyped(row);
        shared::Play_Wave_Resource(QStringLiteral("Type"), shared::kSoundAsync);
        return;
    // The last row is shown and its sound is started before the modal result blocks.
    case KeyResult::Finished:
        showTyped(row);
        shared::Play_Wave_Resource(QStringLiteral("Type"), shared::kSoundAsync);
        finishDrill();
        return;
    }
}

void frmKeytap::showTyped(int row)
{
    lblverde(row)->setText(drill_->greenText(row));
    lblrojo(row)->setText(drill_->redText(row));
}

// The drill's tick returns the words-per-minute figure shown.
void frmKeytap::Timer1_Timer()
{
    if (ending() || !drill_)
        return;
    lblWPM_->setText(QString::number(drill_->tick()));
}

void frmKeytap::finishDrill()
{
    Timer1_->setEnabled(false);
    // The speed is read after the clock has stopped, so no later tick can change it.
    const int wordsPerMinute = drill_->wordsPerMinute();
    const QString unit = QStringLiteral(" ") + mCaptions(kWordsPerMinuteUnit);
    // The modal loop may close and destroy this window; the QPointer then reads null and the
    // saving is skipped.
    const QPointer<frmKeytap> self(this);
    {
        frmMsg message(this);
        message.lblMsg()->setText(mCaptions(kWellDone));
        message.lblAnswer()->setText(QString::number(wordsPerMinute) + unit);
        message.lblOK()->setText(QStringLiteral("\r\n") + mCaptions(kOk));
        message.showModal();
    }
    if (!self || ending())
        return;
    // Stores the speed with the top-ten caption, the OK caption and the " wpm" unit, which the
    // score table then shows as "4 wpm".
    saveNumberScore(wordsPerMinute, kTop10, kOk, unit);
}

void frmKeytap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kFormColour);
    // A green ring around the key box.
    painter.setPen(QPen(kGreenText, 1));
    // The 1-pixel green outline is drawn a little outside Picture1's geometry, so the ring clears
    // the box on every side.
    painter.drawRect(Picture1_->geometry().adjusted(-2, -2, 1, 1));
}

void frmKeytap::closeEvent(QCloseEvent* event)
{
    // Stops the clock so that no tick arrives during or after the close.
    Timer1_->setEnabled(false);
    ActivityWindow::closeEvent(event);
}

}  // namespace keytap
