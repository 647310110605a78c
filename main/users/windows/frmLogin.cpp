/*
 * Runs the sign-in window. It lists the learners from the user store and asks for a password only
 * when the selected learner has one. On success it passes the signed-in name, titles, welcome line
 * and administrator flag to the SignInTarget, then closes. The constructor only builds the
 * controls; Form_Load fills the captions and loads the users, and ends the program if either step
 * fails. The loginSucceeded_ flag decides whether closing the window ends the program: Sign_In
 * sets it and every window activation clears it. New_User and Edit_User open the modal frmNewUser
 * dialog and update the list from what it saved.
 */
#include "main/users/windows/frmLogin.h"

#include "shared/TileBackground.h"
#include "main/core/startup/ModMain.h"
#include "main/core/windows/WindowPictures.h"
#include "main/users/store/PasswordHash.h"
#include "main/users/windows/SignInTexts.h"
#include "main/users/windows/UserList.h"
#include "main/core/windows/DialogKit.h"
#include "main/users/windows/frmNewUser.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

using namespace users;
using namespace windows;

namespace {

// Fixed client size in twips, turned into pixels when the controls are built.
constexpr QSize kClientTwips(6600, 5400);

}  // namespace

frmLogin::frmLogin(SignInSetup setup, SignInTarget& target, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      setup_(std::move(setup)),
      target_(target),
      picture_(windowBackground())
{
    setObjectName(QStringLiteral("frmLogin"));
    // The window deletes itself once closed, so close() in Sign_In must stay its last step.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
}

void frmLogin::buildControls()
{
    setFixedSize(platform::ui::twipsToPixels(kClientTwips));
    applyDialogStyle(*this);

    // Control rectangles are given in twips as x, y, width and height, like kClientTwips.
    lblInstructions_ = makeLabel(this, "lblInstructions", {300, 180, 6000, 600});
    platform::ui::setFontPoints(lblInstructions_, 10);
    ListView1_ = placeControl(new UserList(this), "ListView1", {300, 840, 6000, 3000});
    lblPassword_ = makeLabel(this, "lblPassword", {300, 3990, 1500, 420});
    txtPassword_ = placeControl(new QLineEdit(this), "txtPassword", {1860, 4020, 2700, 360});
    txtPassword_->setEchoMode(QLineEdit::Password);
    lblPassword_->setBuddy(txtPassword_);
    // btnNull_ receives focus when the selected learner has no password, so a key press there
    // signs in without a password box.
    btnNull_ = placeControl(new QPushButton(this), "btnNull", {5925, 4005, 375, 375});
    // Enter and Space on the focus holder sign in, as on any button.
    btnNull_->setAutoDefault(true);

    const char* names[] = {"btnLogin_0", "btnLogin_1", "btnLogin_2"};
    for (int index = 0; index < 3; ++index) {
        // The buttons sit at x = 300, 2340 and 4380, each 1920 wide with a 120 gap; the last ends
        // at 6300, leaving a 300 margin in the 6600-wide window.
        btnLogin_[index] = placeControl(new QPushButton(this), names[index], {300 + index * 2040, 4710, 1920, 450});
        playClickOnPress(*btnLogin_[index]);
        // The index is captured by value, so each button calls btnLogin_Click with its own index:
        // 0 signs in, 1 makes a new user and 2 edits one.
        connect(btnLogin_[index], &QPushButton::clicked, this, [this, index] { btnLogin_Click(index); });
    }
    QWidget* const order[] = {ListView1_, txtPassword_, btnLogin_[0], btnLogin_[1], btnLogin_[2], btnNull_};
    // Links each control to the next in pairs, so Tab runs list, password, the three buttons, then
    // btnNull_.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    connect(ListView1_, &QListWidget::itemClicked, this, [this] { ListView1_Click(); });
    // Selecting with the keyboard changes the current item without a click, so it also goes
    // through ListView1_Click and resets the password box and focus.
    connect(ListView1_, &QListWidget::currentItemChanged, this, [this] { ListView1_Click(); });
    connect(ListView1_, &QListWidget::itemDoubleClicked, this, [this] {
        // The click before it emptied the password box: only a learner without
        // a password signs in at once; one with a password types it first.
        const auto user = ListView1_->selectedUser();
        if (user && !user->hasPassword()) Sign_In();
    });
    connect(btnNull_, &QPushButton::clicked, this, &frmLogin::btnNull_Click);
    connect(txtPassword_, &QLineEdit::returnPressed, this, &frmLogin::Sign_In);
}

bool frmLogin::Form_Load()
{
    try {
        // Cleared so that only a later Sign_In keeps the close from ending the program.
        loginSucceeded_ = false;
        const startup::CaptionTable& captions = setup_.captions;
        setWindowTitle(signInTitle(captions, setup_.productTitle));
        lblInstructions_->setText(captions[caption::SignInInstructions]);
        lblPassword_->setText(captions[caption::Password]);
        btnLogin_[0]->setText(captions[caption::SignIn]);
        btnLogin_[1]->setText(captions[caption::NewUser]);
        btnLogin_[2]->setText(captions[caption::EditUser]);
        btnNull_->setAccessibleName(captions[caption::SignIn]);
        if (!Load_Users()) return false;
        // With at least one learner, ListView1_Click sets the password controls for the current
        // selection; with none, they stay hidden.
        if (ListView1_->count() > 0) {
            ListView1_Click();
        } else {
            lblPassword_->hide();
            txtPassword_->hide();
        }
        return true;
    } catch (const std::exception& error) {
        platform::ui::showErrorBox(setup_.captions[caption::ErrorHeading], QStringLiteral("FrmLogin_Load"),
                                   QString::fromUtf8(error.what()), windowTitle());
        End_Program();
        return false;
    }
}

// Opens the user store (made from the template when missing) and lists its users.
// A store that cannot be used is left as it is (a damaged one is set aside by
// the loader), the learner is told, and the program ends.
bool frmLogin::Load_Users()
{
    const LoadResult result = loadUsers(setup_.dataDir, setup_.programDir, setup_.loadOptions);
    storePath_ = result.storePath;
    if (!result.ok()) {
        platform::ui::showMessage(storeFailureText(result, setup_.captions, setup_.productTitle),
                                  platform::ui::MessageIcon::Critical, platform::ui::MessageButtons::Ok,
                                  windowTitle());
        End_Program();
        return false;
    }
    ListView1_->setUsers(result.users);
    return true;
}

bool frmLogin::event(QEvent* event)
{
    // Each activation clears the flag, so only a sign-in made since the window was last activated
    // keeps closeEvent from ending the program.
    if (event->type() == QEvent::WindowActivate) loginSucceeded_ = false;
    return QWidget::event(event);
}

void frmLogin::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing from the title bar without a sign-in ends the program; Sign_In sets the flag before
    // it calls close().
    if (!loginSucceeded_) End_Program();
}

// Ends the program once, however often the window is closed afterwards.
void frmLogin::End_Program()
{
    // A failed load has already called this, and a later close would call it again.
    if (ended_) return;
    ended_ = true;
    target_.unloadAndEnd();
}

void frmLogin::paintEvent(QPaintEvent*) { shared::TileBackground(*this, picture_); }

void frmLogin::ListView1_Click()
{
    // Clearing on every selection change stops text typed for one learner from being tried against
    // another.
    txtPassword_->clear();
    const auto user = ListView1_->selectedUser();
    const bool askPassword = user && user->hasPassword();
    lblPassword_->setVisible(askPassword);
    txtPassword_->setVisible(askPassword);
    // With nothing selected, the password controls are hidden and focus stays where it was.
    if (!user) return;
    if (askPassword)
        txtPassword_->setFocus();
    else
        btnNull_->setFocus();
}

void frmLogin::btnNull_Click()
{
    // With an empty list, a press on the focus holder does nothing.
    if (ListView1_->count() > 0) Sign_In();
}

void frmLogin::btnLogin_Click(int index)
{
    switch (index) {
    case 0: Sign_In(); break;
    case 1: New_User(); break;
    case 2: Edit_User(); break;
    default: break;
    }
}

// The typed text opens the selected learner's password (ignoring outer blanks
// and letter case); otherwise the learner is told and may type again.
bool frmLogin::passwordAccepted()
{
    const auto user = ListView1_->selectedUser();
    if (user && passwordMatches(user->password, txtPassword_->text())) return true;
    showMessageWindow(*this, setup_.captions[caption::WrongPassword]);
    // The box is hidden for a learner without a password, so focus moves only when it can be typed
    // in.
    if (txtPassword_->isVisible()) txtPassword_->setFocus();
    return false;
}

void frmLogin::Sign_In()
{
    const auto user = ListView1_->selectedUser();
    if (!user || !passwordAccepted()) return;
    // Set before close(), so closeEvent does not end the program.
    loginSucceeded_ = true;
    const QString name = user->displayName();
    startup::modMain.gUserName = name;
    const startup::CaptionTable& captions = setup_.captions;
    // Administrator commands are enabled only for the selected learner the list marks as
    // administrator.
    target_.setAdministratorCommandsEnabled(ListView1_->selectedIsAdministrator());
    target_.setPhraseMenuCaptions(captions[caption::EditPhrase], captions[caption::ListenToPhrase]);
    target_.setWelcome(welcomeLine(captions, setup_.productTitle, name));
    target_.setTitle(signedInTitle(setup_.productTitle, name));
    target_.showSignedIn();
    // Must come last: the close deletes this window.
    close();
}

void frmLogin::New_User()
{
    ProfileDialogSetup profile;
    profile.mode = ProfileMode::NewUser;
    profile.storePath = storePath_;
    profile.captions = setup_.captions;
    // The dialog's checks are given the users already listed.
    profile.listedUsers = ListView1_->users();
    frmNewUser dialog(std::move(profile), this);
    dialog.exec();
    // Nothing is added when the dialog was cancelled or failed to save.
    if (dialog.saved()) ListView1_->addUser(dialog.saved()->user, dialog.saved()->firstUser);
    // Runs even after a cancel, to reset the password box and focus for the current selection.
    ListView1_Click();
}

// Only a learner who has typed the right password may change the profile.
void frmLogin::Edit_User()
{
    const auto user = ListView1_->selectedUser();
    if (!user || !passwordAccepted()) return;
    ProfileDialogSetup profile;
    profile.mode = ProfileMode::EditUser;
    profile.storePath = storePath_;
    profile.captions = setup_.captions;
    // The dialog gets its own copy of the selected user to prefill and edit.
    profile.user = *user;
    frmNewUser dialog(std::move(profile), this);
    dialog.exec();
    // The edited learner's entry is replaced in the list, not appended.
    if (dialog.saved()) ListView1_->replaceUser(dialog.saved()->user);
    ListView1_Click();
}
