/*
 * Runs the written quiz: each study-list phrase becomes a row with its question, an answer box, a
 * hidden check mark and a hidden right phrase, between a header and a strip of special-character
 * keys beside the check button. The constructor places only row 0, key 0 and the header;
 * setUpActivity builds the QuizSheet, fits the texts on row 0, then creates the other rows and
 * keys. The event filter records which answer box last had the focus, so the keys type into it.
 * The check button locks every box and starts Timer2, which grades one row per tick and, after the
 * last, shows the percent and saves it as a score.
 */
#include "activities/drills/10askround/window/frmAskround.h"

#include "activities/drills/10askround/rules/AskroundLayout.h"
#include "activities/drills/10askround/rules/SpecialKeys.h"
#include "activities/framework/windows/FrameworkPictures.h"
#include "activities/framework/windows/PhraseFit.h"
#include "activities/framework/windows/ShapeButton.h"
#include "activities/framework/windows/WindowColours.h"
#include "activities/framework/windows/WindowLabels.h"
#include "activities/framework/windows/frmMsg.h"
#include "common/edition/Editions.h"
#include "shared/Sound.h"
#include "shared/TileBackground.h"
#include "platform/ui/CapsLock.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Colors.h"
#include "platform/ui/PlaceControl.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SvgPicture.h"
#include "platform/ui/TextCase.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Wait.h"

#include <QFrame>
#include <QKeyEvent>

using platform::ui::twipsToPixels;

namespace askround {

namespace {

// Caption rows of the activity's caption table.
enum Caption {
    kQuestionHeading = 4,
    kAnswerHeading = 5,
    kCheckButton = 6,
    kOkText = 7,
    kTop10 = 8,
    kResultHeading = 9,
    kCharsLabel = 12,
};

// Renders the right or wrong mark as a square; kMarkSize is converted along the X axis and that
// one side is used for both width and height.
QPixmap markPicture(bool right)
{
    const QString path = platform::ui::resourcePath(
        QStringLiteral("PICTURE"), right ? QStringLiteral("RightCheckmark") : QStringLiteral("WrongCheckMark"));
    const int side = platform::ui::twipsToPixelsX(layout::kMarkSize);
    return platform::ui::renderSvg(path, QSize(side, side));
}

// An answer box's text colour after grading (a box reads its text colour from QPalette::Text).
void setAnswerColour(QLineEdit* box, std::uint32_t number)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, platform::ui::colorFromNumber(number));
    box->setPalette(palette);
}

}  // namespace

activity::ActivitySetup askroundSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("10askround");
    setup.centring = activity::Centring::AfterStudyList;
    setup.instructions = activity::InstructionRows{10, 11, 2, 3};
    return setup;
}

// Only row 0, key 0 and the header are built here, because the number of rows is known only once
// setUpActivity has the study list.
frmAskround::frmAskround(QWidget* parent)
    : ActivityWindow(askroundSetup(), parent),
      frmChars_(new QFrame(this)),
      lblQuestion_(new platform::ui::PlainLabel(this)),
      TxtAnswer_(new QLineEdit(this)),
      lblAnswer_(new platform::ui::PlainLabel(this)),
      imgCheckMark_(new QLabel(this)),
      Line1_(new QFrame(this)),
      btnLetter_(new QPushButton(frmChars_)),
      lblCaption_(activity::makeWindowLabel(this, "lblCaption", layout::kHeaderPoints, true,
                                            Qt::AlignLeft | Qt::AlignVCenter)),
      lblChars_(new platform::ui::PlainLabel(frmChars_)),
      btnCheck_(new QPushButton(this)),
      lblDate_(activity::makeWindowLabel(this, "lblDate", layout::kHeaderPoints, false,
                                         Qt::AlignRight | Qt::AlignVCenter)),
      lblUsername_(activity::makeWindowLabel(this, "lblUsername", layout::kHeaderPoints, true)),
      lblSubject_(activity::makeWindowLabel(this, "lblSubject", layout::kHeaderPoints, true,
                                            Qt::AlignLeft | Qt::AlignVCenter)),
      Timer2_(new platform::ui::Timer(kGradeIntervalMs, false, this))
{
    setObjectName(QStringLiteral("frmAskround"));
    Timer2_->setObjectName(QStringLiteral("Timer2"));
    // Timer2 drives the grading, one row per tick, from the moment btnCheck_Click enables it.
    connect(Timer2_, &platform::ui::Timer::timeout, this, &frmAskround::Timer2_Timer);
    connect(btnCheck_, &QPushButton::clicked, this, &frmAskround::btnCheck_Click);

    using namespace layout;
    using platform::ui::placeControl;
    // The header labels split the width between the margins into equal thirds: the subject at
    // kMargin, the user name a third along and the date two thirds along.
    const int rowWidth = kFormWidth - 2 * kMargin;
    placeControl(lblSubject_, "lblSubject", QRect(kMargin, kHeaderTop, rowWidth / 3, kHeaderHeight));
    placeControl(lblUsername_, "lblUsername", QRect(kMargin + rowWidth / 3, kHeaderTop, rowWidth / 3, kHeaderHeight));
    placeControl(lblDate_, "lblDate", QRect(kMargin + 2 * rowWidth / 3, kHeaderTop, rowWidth / 3, kHeaderHeight));
    placeControl(lblCaption_[0], "lblCaption", QRect(kQuestionLeft, kCaptionTop, kQuestionWidth, kCaptionHeight));
    // The answer heading is a second caption, loaded beside the first and set straight to its
    // rectangle above the answer column.
    lblCaption_.load(1)->setGeometry(twipsToPixels(QRect(kAnswerLeft, kCaptionTop, kAnswerWidth, kCaptionHeight)));
    lblCaption_[1]->show();

    // Row 0 is placed at rowTop(0); createRow moves the controls of every later row down from
    // here.
    placeControl(lblQuestion_[0], "lblQuestion", QRect(kQuestionLeft, rowTop(0), kQuestionWidth, kRowHeight));
    platform::ui::setFontPoints(lblQuestion_[0], kQuestionPoints, false);
    lblQuestion_[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeControl(TxtAnswer_[0], "TxtAnswer", QRect(kAnswerLeft, rowTop(0), kAnswerWidth, kRowHeight));
    platform::ui::setFontPoints(TxtAnswer_[0], kAnswerPoints, false);
    placeControl(imgCheckMark_[0], "imgCheckMark", QRect(kMarkLeft, rowTop(0), kMarkSize, kMarkSize));
    placeControl(lblAnswer_[0], "lblAnswer", QRect(kRightPhraseLeft, rowTop(0), kRightPhraseWidth, kRowHeight));
    platform::ui::setFontPoints(lblAnswer_[0], kQuestionPoints, true);
    activity::setTextColour(lblAnswer_[0], platform::ui::colorFromNumber(kRightColour));
    // A 15-twip horizontal rule kRuleBelow twips under the row's top separates it from the next
    // row.
    placeControl(Line1_[0], "Line1", QRect(kMargin, rowTop(0) + kRuleBelow, rowWidth, 15));
    Line1_[0]->setFrameShape(QFrame::HLine);
    Line1_[0]->setStyleSheet(QStringLiteral("color: #7a8ca0;"));
    // The mark and the right phrase show once their row is graded.
    imgCheckMark_[0]->hide();
    lblAnswer_[0]->hide();
    // The filter sends this box's focus, key and mouse events to eventFilter; createRow installs
    // it on each later box as well.
    TxtAnswer_[0]->installEventFilter(this);
    connect(TxtAnswer_[0], &QLineEdit::returnPressed, this, [this] { TxtAnswer_Enter(0); });

    frmChars_->setObjectName(QStringLiteral("frmChars"));
    frmChars_->setStyleSheet(QStringLiteral("QFrame#frmChars { background: rgba(255,255,255,150); border-radius: 6px; }"
                                            " QPushButton { background: #ffffff; border: 1px solid #8090a0; }"
                                            " QPushButton:hover { background: #e0e0e0; }"));
    // lblChars_ starts 150 twips inside the strip and is 300 twips narrower than the frmChars_
    // width set in setUpActivity, leaving 150 twips on each side.
    placeControl(lblChars_, "lblChars", QRect(150, 60, rowWidth - kCheckWidth - kMargin - 300, kCharsLabelHeight));
    platform::ui::setFontPoints(lblChars_, kQuestionPoints, true);
    placeControl(btnLetter_[0], "btnLetter", QRect(150, kLetterTop, kLetterSize, kLetterSize + 60));
    platform::ui::setFontPoints(btnLetter_[0], kQuestionPoints, true);
    // With no focus policy, a click on a key leaves the keyboard focus in the answer box being
    // typed in.
    btnLetter_[0]->setFocusPolicy(Qt::NoFocus);
    btnCheck_->setObjectName(QStringLiteral("btnCheck"));
    platform::ui::setFontPoints(btnCheck_, kQuestionPoints, true);
}

frmAskround::~frmAskround() = default;

void frmAskround::afterStudyList()
{
    // The window is centred right after this, so it takes its height from the list now.
    setFixedSize(twipsToPixels(QSize(layout::kFormWidth, layout::formHeight(phraseCount()))));
}

void frmAskround::setUpActivity()
{
    using namespace layout;
    // The sheet owns the questions and the grading state that btnCheck_Click and Timer2_Timer
    // advance, so both rely on setUpActivity having run.
    std::vector<QuizQuestion> questions;
    for (const activity::ActivityPhrase& phrase : phrases()) {
        questions.push_back(QuizQuestion{phrase.text1, phrase.text2});
    }
    sheet_ = std::make_unique<QuizSheet>(std::move(questions));

    lblCaption_[0]->setText(mCaptions(kQuestionHeading));
    lblCaption_[1]->setText(mCaptions(kAnswerHeading));
    lblChars_->setText(mCaptions(kCharsLabel) + QStringLiteral(" ") +
                       edition::languageName(mTargetLanguage, mInterfaceLanguage));
    btnCheck_->setText(platform::ui::ucase(mCaptions(kCheckButton)));
    lblDate_->setText(sheetDate(platform::ui::activeClock().now().date(), mInterfaceLanguage));
    lblUsername_->setText(mUserName);
    Build_Special_Keys();
    lblSubject_->setText(mSubject);
    // Every row's question and right phrase in one size: the one the longest fits in.
    QStringList questionTexts;
    QStringList rightPhrases;
    for (int row = 0; row < sheet_->count(); ++row) {
        questionTexts << questionText(row, sheet_->question(row).translation);
        rightPhrases << sheet_->question(row).phrase;
    }
    // A text too long for one line at full size gets the row's room for two.
    const auto fitRows = [](QLabel* label, const QStringList& texts) {
        // fitPhraseLabel gives the size the longest text fits in; when that reaches
        // kQuestionPoints the label keeps its one-line height. Otherwise the label is made
        // kRowTextHeight tall and fitted again at that height.
        if (activity::fitPhraseLabel(label, kQuestionPoints, texts) >= kQuestionPoints) return;
        label->resize(label->width(), platform::ui::twipsToPixelsY(kRowTextHeight));
        activity::fitPhraseLabel(label, kQuestionPoints, texts);
    };
    // The fitting is done once, on row 0, before the loop below creates rows 1 onward.
    fitRows(lblQuestion_[0], questionTexts);
    fitRows(lblAnswer_[0], rightPhrases);
    for (int row = 1; row < sheet_->count(); ++row)
        createRow(row);
    // The texts are set only after every row exists, because the question labels of rows 1 onward
    // are made in createRow.
    for (int row = 0; row < sheet_->count(); ++row)
        lblQuestion_[row]->setText(questionTexts[row]);

    const int rowWidth = kFormWidth - 2 * kMargin;
    const int rows = sheet_->count();
    // The strip stops kMargin short of the check button: its right edge is kFormWidth - 2 ×
    // kMargin - kCheckWidth and the button's left is kFormWidth - kMargin - kCheckWidth. Adding
    // half of kCharsHeight - kCheckHeight to the button's top centres it on the strip's height.
    frmChars_->setGeometry(twipsToPixels(QRect(kMargin, charsTop(rows), rowWidth - kCheckWidth - kMargin, kCharsHeight)));
    btnCheck_->setGeometry(twipsToPixels(QRect(kFormWidth - kMargin - kCheckWidth,
                                               charsTop(rows) + (kCharsHeight - kCheckHeight) / 2, kCheckWidth,
                                               kCheckHeight)));
    // Tab goes down the answer boxes, then to the check button.
    for (int row = 1; row < rows; ++row)
        setTabOrder(TxtAnswer_[row - 1], TxtAnswer_[row]);
    setTabOrder(TxtAnswer_[rows - 1], btnCheck_);
}

void frmAskround::createRow(int row)
{
    // shift is the pixel distance from row 0 to this row. Each top is converted before
    // subtracting, so the moved controls keep the pixel offsets they have in row 0.
    const int shift =
        platform::ui::twipsToPixelsY(layout::rowTop(row)) - platform::ui::twipsToPixelsY(layout::rowTop(0));
    // A row's five controls are loaded, moved down and shown together; the mark and the right
    // phrase are then hidden again until their row is graded.
    for (QWidget* control : std::initializer_list<QWidget*>{lblQuestion_.load(row), TxtAnswer_.load(row),
                                                            lblAnswer_.load(row), imgCheckMark_.load(row),
                                                            Line1_.load(row)}) {
        control->move(control->x(), control->y() + shift);
        control->show();
    }
    imgCheckMark_[row]->hide();
    lblAnswer_[row]->hide();
    TxtAnswer_[row]->installEventFilter(this);
    // row is captured by value, so Enter in each box moves the focus on from that box's own row.
    connect(TxtAnswer_[row], &QLineEdit::returnPressed, this, [this, row] { TxtAnswer_Enter(row); });
}

void frmAskround::Build_Special_Keys()
{
    // Keys 1 to specialCount_ take the target language's special characters in order, so key i
    // shows character i - 1.
    specialCharacters_ = specialCharacters(mTargetLanguage);
    specialCount_ = static_cast<int>(specialCharacters_.size());
    const int step = platform::ui::twipsToPixelsX(layout::kLetterStep);
    for (int i = 1; i <= specialCount_; ++i) {
        QPushButton* button = btnLetter_.load(i);
        // Key i sits i steps to the right of key 0, so key 1 is one kLetterStep from the hidden
        // key 0; every key keeps key 0's y.
        button->move(btnLetter_[0]->x() + i * step, button->y());
        button->setText(specialCharacters_[i - 1]);
        button->setAccessibleName(specialCharacters_[i - 1]);
        button->show();
        connect(button, &QPushButton::clicked, this, [this, i] { btnLetter_Click(i); });
    }
    // Key 0 is the point the keys are counted from and is never shown.
    btnLetter_[0]->hide();
}

void frmAskround::paintEvent(QPaintEvent*) { shared::TileBackground(*this, activity::frameworkBackground()); }

bool frmAskround::eventFilter(QObject* watched, QEvent* event)
{
    // indexOf gives the row of an answer box, or a negative number for any other watched object,
    // which goes to the base filter unchanged.
    const int index = TxtAnswer_.indexOf(watched);
    if (index < 0)
        return ActivityWindow::eventFilter(watched, event);
    // Read-only marks a graded box: btnCheck_Click sets it on every box when grading starts.
    const bool graded = TxtAnswer_[index]->isReadOnly();
    switch (event->type()) {
    case QEvent::FocusIn:
        TxtAnswer_GotFocus(index);
        break;
    case QEvent::KeyRelease:
        // The key captions are re-cased on each key release that is not an auto-repeat, so
        // pressing Caps Lock in a box shows on the keys at once.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            showLetterCase();
        break;
    case QEvent::MouseButtonPress:
        if (!graded) {
            // A click selects the whole answer, ready to be typed over.
            TxtAnswer_[index]->setFocus(Qt::MouseFocusReason);
            TxtAnswer_[index]->selectAll();
        }
        // The press is always consumed, so a graded box ignores clicks and an open box never puts
        // the cursor in the middle of the text.
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // A graded answer takes no mouse: no selection covers its colour.
        if (graded)
            return true;
        break;
    default:
        break;
    }
    return ActivityWindow::eventFilter(watched, event);
}

void frmAskround::TxtAnswer_GotFocus(int index) { markedBox_ = index; }

void frmAskround::showLetterCase()
{
    // casedCharacters keeps the order of specialCharacters_, so key i takes entry i - 1, cased for
    // the current Caps Lock state.
    const QStringList cased = casedCharacters(specialCharacters_, platform::ui::capsLockOn());
    for (int i = 1; i <= specialCount_; ++i)
        btnLetter_[i]->setText(cased[i - 1]);
}

void frmAskround::TxtAnswer_Enter(int index)
{
    // boxAfter picks the box that follows index among the rows; its answer is selected, so typing
    // replaces it.
    QLineEdit* next = TxtAnswer_[boxAfter(index, sheet_->count())];
    next->setFocus(Qt::TabFocusReason);
    next->selectAll();
}

void frmAskround::btnLetter_Click(int index)
{
    // Before any box had the focus, the characters go into the first.
    QLineEdit* box = TxtAnswer_[markedBox_ < 0 ? 0 : markedBox_];
    // A graded box keeps its text.
    if (box->isReadOnly())
        return;
    // Moving to the end without marking drops any selection, so the key's last character is
    // appended instead of replacing a selection. The focus then goes back to the box so typing can
    // go on.
    box->end(false);
    box->insert(btnLetter_[index]->text().right(1));
    box->end(false);
    box->setFocus(Qt::OtherFocusReason);
}

void frmAskround::btnCheck_Click()
{
    // If the sheet does not start grading, the boxes and buttons are left as they are.
    if (!sheet_->startGrading())
        return;
    // No more typing while the rows are graded; the colours of the answers stay
    // readable. The boxes give up their selections and take no focus, so the
    // disabled check button cannot hand the focus (and a select-all) to one.
    for (int row = 0; row < sheet_->count(); ++row) {
        QLineEdit* box = TxtAnswer_[row];
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->deselect();
        if (box->hasFocus())
            setFocus(Qt::OtherFocusReason);
    }
    btnCheck_->setEnabled(false);
    frmChars_->setEnabled(false);
    // From here on, Timer2_Timer grades one row per tick.
    Timer2_->setEnabled(true);
}

void frmAskround::Timer2_Timer()
{
    // A tick after the window starts ending, or after the last row, does nothing.
    if (ending() || sheet_->finished())
        return;
    // The box is taken before gradeNext so its text can be graded; the row that gradeNext reports
    // then picks the mark and the right phrase.
    QLineEdit* box = TxtAnswer_[sheet_->nextRow()];
    const std::optional<GradedRow> graded = sheet_->gradeNext(box->text());
    // When no row is graded, this tick changes nothing.
    if (!graded)
        return;
    imgCheckMark_[graded->row]->setPixmap(markPicture(graded->right));
    imgCheckMark_[graded->row]->show();
    if (graded->right) {
        setAnswerColour(box, kRightColour);
        shared::Play_Wave_Resource(QStringLiteral("CorrectBeep"), shared::kSoundAsync);
    } else {
        // A wrong answer keeps its text, now in kWrongColour and struck through, with the right
        // phrase shown beside it.
        lblAnswer_[graded->row]->setText(sheet_->question(graded->row).phrase);
        lblAnswer_[graded->row]->show();
        setAnswerColour(box, kWrongColour);
        QFont font = box->font();
        font.setStrikeOut(true);
        box->setFont(font);
        shared::Play_Wave_Resource(QStringLiteral("Buzzer"), shared::kSoundAsync);
    }
    // The tick that grades the last row ends the quiz.
    if (sheet_->finished())
        finish();
}

void frmAskround::finish()
{
    // The timer stops before the pause, so no tick runs into the result.
    Timer2_->setEnabled(false);
    // The pause leaves the last mark on screen. ending() is checked after it and again after the
    // message, so nothing is shown or saved once the activity is ending.
    platform::ui::waitSeconds(1);
    if (ending())
        return;
    frmMsg message(this);
    message.lblMsg()->setText(mCaptions(kResultHeading));
    message.lblmsg2()->clear();
    platform::ui::setFontPoints(message.lblAnswer(), layout::kResultPoints, true);
    // The result is the sheet's percent followed by a percent sign, such as 80%.
    message.lblAnswer()->setText(QStringLiteral("%1%").arg(sheet_->percent()));
    message.lblOK()->setText(QStringLiteral("\n") + mCaptions(kOkText));
    message.showModal();
    if (ending())
        return;
    // The score is saved only after the message has been closed, together with the kTop10 and
    // kOkText caption rows and the "%" text.
    saveNumberScore(sheet_->percent(), kTop10, kOkText, QStringLiteral("%"));
}

}  // namespace askround
