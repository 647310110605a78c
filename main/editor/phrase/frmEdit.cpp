/*
 * Builds the modal phrase dialog and turns its OK into a correction of the phrase. The constructor
 * first creates and places the controls, then fills captions and texts from the setup; that order
 * is needed because loading writes into the boxes. OK hands the three box texts, with the setup's
 * folder and tag, to correctPhrase. Success keeps the returned tag and accepts, while each failure
 * kind shows its own message and returns with the dialog still open.
 */
#include "main/editor/phrase/frmEdit.h"

#include "shared/TileBackground.h"
#include "main/core/windows/WindowPictures.h"
#include "main/editor/phrase/PhraseCorrection.h"
#include "main/editor/phrase/TypedLengthLimit.h"
#include "main/core/windows/DialogKit.h"
#include "platform/ui/Colors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using windows::makeLabel;
using windows::placeControl;

namespace {

// The fixed client size is given in twips and converted to pixels.
constexpr QSize kClientTwips(5310, 3390);
constexpr quint32 kPhraseBoxColour = 0xE0E0E0;

}  // namespace

frmEdit::frmEdit(PhraseDialogSetup setup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      setup_(std::move(setup)),
      picture_(windowBackground())
{
    setObjectName(QStringLiteral("frmEdit"));
    setModal(true);
    buildControls();
    Form_Load();
}

void frmEdit::buildControls()
{
    setFixedSize(platform::ui::twipsToPixels(kClientTwips));
    windows::applyDialogStyle(*this);
    // The rule is appended to the sheet set by applyDialogStyle, and it applies only to the object
    // named txtPhrase.
    setStyleSheet(styleSheet() + QStringLiteral("QLineEdit#txtPhrase { background: %1; }")
                                     .arg(platform::ui::colorFromNumber(kPhraseBoxColour).name()));

    lblWarning_ = makeLabel(this, "lblWarning", {150, 75, 4890, 690});
    lblPhrase_ = makeLabel(this, "lblPhrase", {150, 825, 5040, 240});
    txtPhrase_ = placeControl(new QLineEdit(this), "txtPhrase", {150, 1050, 4965, 315});
    lblTranslation_ = makeLabel(this, "lblTranslation", {150, 1500, 5040, 240});
    txtTranslation_ = placeControl(new QLineEdit(this), "txtTranslation", {150, 1725, 4965, 315});
    Label1_ = makeLabel(this, "Label1", {120, 2160, 5040, 240});
    txtTranslation2_ = placeControl(new QLineEdit(this), "txtTranslation2", {120, 2385, 4965, 315});
    btnCancel_ = placeControl(new QPushButton(this), "btnCancel", {2550, 2925, 1200, 320});
    btnOK_ = placeControl(new QPushButton(this), "btnOK", {3900, 2925, 1200, 320});
    // As the default button, OK answers Enter pressed in any box.
    btnOK_->setDefault(true);

    // Each label's mnemonic moves focus to the box below it.
    lblPhrase_->setBuddy(txtPhrase_);
    lblTranslation_->setBuddy(txtTranslation_);
    Label1_->setBuddy(txtTranslation2_);
    for (QPushButton* button : {btnOK_, btnCancel_}) windows::playClickOnPress(*button);
    connect(btnOK_, &QPushButton::clicked, this, &frmEdit::btnOK_Click);
    // Cancel only rejects, so nothing is written.
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmEdit::Form_Load()
{
    const startup::CaptionTable& captions = setup_.captions;
    setWindowTitle(captions[caption::EditPhrase]);
    lblWarning_->setText(captions[caption::PhraseDialogNote]);
    lblPhrase_->setText(captions[caption::PhraseLabel]);
    lblTranslation_->setText(captions[caption::TranslationLabel]);
    Label1_->setText(captions[caption::SecondTranslationLabel]);
    btnCancel_->setText(captions[caption::Cancel]);
    btnOK_->setText(captions[caption::OkOrDone]);

    // The loaded texts go in through setTextWithTypedLimit rather than setText, so the kMaxTyped
    // limit governs what is typed afterwards.
    phraseedit::setTextWithTypedLimit(*txtPhrase_, setup_.phrase.phrase, kMaxTyped);
    phraseedit::setTextWithTypedLimit(*txtTranslation_, setup_.phrase.translation, kMaxTyped);
    phraseedit::setTextWithTypedLimit(*txtTranslation2_, setup_.phrase.translation2, kMaxTyped);
    // Show each text from its start, however long it is.
    for (QLineEdit* box : {txtPhrase_, txtTranslation_, txtTranslation2_}) box->setCursorPosition(0);
}

// Every paint tiles picture_, which is taken once in the constructor.
void frmEdit::paintEvent(QPaintEvent*) { shared::TileBackground(*this, picture_); }

// A failure leaves the dialog open with what was typed; Cancel still closes it.
void frmEdit::btnOK_Click()
{
    const phraseedit::CorrectionResult result = phraseedit::correctPhrase(
        setup_.subjectsDir, setup_.phrase,
        {txtPhrase_->text(), txtTranslation_->text(), txtTranslation2_->text()});
    const startup::CaptionTable& captions = setup_.captions;
    switch (result.failure) {
    case phraseedit::CorrectionFailure::None:
        // stored_ is set only here, so stored() stays empty after Cancel, closing or any failure.
        stored_ = result.stored;
        accept();
        return;
    case phraseedit::CorrectionFailure::ReadOnly:
        // The message adds the store's file name after a blank line; NoPhrase below uses the same
        // layout.
        platform::ui::showMessage(captions[caption::PhraseReadOnly] + QStringLiteral("\n\n") + setup_.phrase.file,
                                  platform::ui::MessageIcon::Exclamation, platform::ui::MessageButtons::Ok,
                                  windowTitle(), this);
        return;
    case phraseedit::CorrectionFailure::NoPhrase:
        platform::ui::showMessage(captions[caption::PhraseGone] + QStringLiteral("\n\n") + setup_.phrase.file,
                                  platform::ui::MessageIcon::Exclamation, platform::ui::MessageButtons::Ok,
                                  windowTitle(), this);
        return;
    case phraseedit::CorrectionFailure::Other:
        // Other failures go to the error box with this routine's name and the text from
        // correctPhrase.
        platform::ui::showErrorBox(captions[caption::ErrorHeading], QStringLiteral("btnOK_Click"), result.error,
                                   QStringLiteral("ERROR"), this);
        return;
    }
}
