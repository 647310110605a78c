/*
 * The editor window where the learner copies installed subjects and phrases into custom stores: it
 * builds the buttons, popup menu and two trees, and hands every button, menu, tree, drag and timer
 * event to an EditorController that holds the trees' models and the rules. The controller reaches
 * back through EditorHooks, and its changed hook runs syncTrees, which rebuilds both trees from
 * the models with their signals blocked, repaints the drop highlight and sets each command's
 * button and menu item. Drags over the custom tree report the node under the pointer and start
 * Timer1_ while the pointer sits in a scroll band, and TimerEdit_ reopens the label editor after a
 * refused name. The controller is made in the constructor before buildControls, whose syncTrees
 * already reads it, and Form_Load runs before the window is shown.
 */
#include "main/editor/window/frmCustomSubject.h"

#include "shared/TileBackground.h"
#include "main/core/startup/ErrorTrap.h"
#include "main/core/windows/PhraseListening.h"
#include "main/core/windows/WindowPictures.h"
#include "main/core/windows/SubjectWindowHooks.h"
#include "main/editor/window/EditorTreeWidgets.h"
#include "main/core/windows/DialogKit.h"
#include "platform/ui/ScreenCentre.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

using editor::NodeId;
using windows::makeLabel;
using windows::placeControl;

namespace {

// The fixed client size in twips; buildControls converts it to pixels, so the window keeps its
// size whatever the screen's resolution.
constexpr QSize kClientTwips(11985, 8460);

// Every command button is made here, so all five get the same twip placement and the same press
// handling.
QPushButton* makeButton(QWidget* parent, const char* name, const QRect& twips)
{
    auto* button = placeControl(new QPushButton(parent), name, twips);
    windows::playClickOnPress(*button);
    return button;
}

// The controller's handlers of one tree: the installed or the custom one.
struct TreeHandlers {
    // Each field names a controller method that connectTree calls on the controller, so one wiring
    // function serves both trees with different handlers.
    void (editor::EditorController::*pressed)(NodeId);
    void (editor::EditorController::*clicked)(NodeId);
    void (editor::EditorController::*doubleClicked)();
    void (editor::EditorController::*expanded)(NodeId, bool);
};

// Sends a tree's presses, clicks, double-clicks and expanding to its handlers.
void connectTree(subjects::SubjectTreeWidget* tree, QObject* context, editor::EditorController& c,
                 const TreeHandlers& to)
{
    using subjects::SubjectTreeWidget;
    using subjects::TreeItems;
    // The window is the context of each connection, so Qt drops these connections when the window
    // is destroyed.
    QObject::connect(tree, &SubjectTreeWidget::pressed, context,
                     [&c, to](QTreeWidgetItem* item) { (c.*to.pressed)(TreeItems::nodeOf(item)); });
    QObject::connect(tree, &SubjectTreeWidget::nodeClicked, context,
                     [&c, to](QTreeWidgetItem* item) { (c.*to.clicked)(TreeItems::nodeOf(item)); });
    QObject::connect(tree, &SubjectTreeWidget::nodeDoubleClicked, context, [&c, to] { (c.*to.doubleClicked)(); });
    // Expanding and collapsing share one handler; the flag tells them apart.
    QObject::connect(tree, &QTreeWidget::itemExpanded, context,
                     [&c, to](QTreeWidgetItem* item) { (c.*to.expanded)(TreeItems::nodeOf(item), true); });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, context,
                     [&c, to](QTreeWidgetItem* item) { (c.*to.expanded)(TreeItems::nodeOf(item), false); });
}

}  // namespace

// The item helpers take the trees by reference, so the trees must exist first; members initialise
// in their declared order, not in the order written here.
frmCustomSubject::frmCustomSubject(CustomSubjectSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window),
      setup_(std::move(setup)),
      picture_(windowBackground()),
      TreeSubjects_(new editor::InstalledTreeWidget(this)),
      TreeVirtual_(new editor::CustomTreeWidget(this)),
      installedItems_(*TreeSubjects_, subjectTreePicture),
      customItems_(*TreeVirtual_, subjectTreePicture)
{
    setObjectName(QStringLiteral("frmCustomSubject"));
    // Qt deletes the window once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // Made before buildControls because syncTrees, which buildControls runs, reads the
    // controller's trees and commands.
    controller_ = std::make_unique<editor::EditorController>(
        subjectContext(),
        customstore::CustomStoreLibrary({setup_.settings.virtualSubjectsDir, setup_.settings.installedSubjectsDir,
                                         setup_.programDir, setup_.settings.languageCode, setup_.settings.caption}),
        *setup_.subjectsChanged, editorHooks());
    buildControls();
    connectEvents();
}

frmCustomSubject::~frmCustomSubject() = default;

void frmCustomSubject::buildControls()
{
    setFixedSize(platform::ui::twipsToPixels(kClientTwips));
    windows::applyDialogStyle(*this);
    const auto caption = [this](caption::Row row) { return setup_.settings.caption(row); };
    setWindowTitle(setup_.settings.productTitle + " - " + caption(caption::CreateCustomSubjects));

    // Rects are {x, y, width, height} in twips; the row of buttons is spaced by hand, e.g. the
    // first spans 190 to 2510 and the second starts at 2520, and Done ends at 11740, inside the
    // 11985-twip width.
    btnNewFolder_ = makeButton(this, "btnNewFolder", {190, 130, 2320, 350});
    btnNewSubject_ = makeButton(this, "btnNewSubject", {2520, 130, 2320, 350});
    btnRename_ = makeButton(this, "btnRename", {4860, 130, 2320, 350});
    btnDelete_ = makeButton(this, "btnDelete", {7200, 130, 2320, 350});
    btnDone_ = makeButton(this, "btnDone", {9540, 130, 2200, 350});
    btnNewFolder_->setText(caption(caption::NewFolder));
    btnNewSubject_->setText(caption(caption::NewSubjectButton));
    btnRename_->setText(caption(caption::Rename));
    btnDelete_->setText(caption(caption::Delete));
    btnDone_->setText(caption(caption::EditorDone));

    lblCaption0_ = makeLabel(this, "lblCaption0", {480, 750, 4935, 375});
    lblCaption1_ = makeLabel(this, "lblCaption1", {6250, 750, 4935, 375});
    lblCaption0_->setText(caption(caption::InstalledSubjects));
    lblCaption1_->setText(caption(caption::CustomSubjects));
    for (QLabel* label : {lblCaption0_, lblCaption1_}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }

    placeControl(TreeSubjects_, "TreeSubjects", {450, 1320, 5490, 6855});
    placeControl(TreeVirtual_, "TreeVirtual", {6240, 1320, 5505, 6855});
    // The buddy lets a label's mnemonic move focus to its tree, and the accessible name reuses the
    // caption text.
    TreeSubjects_->setAccessibleName(lblCaption0_->text());
    TreeVirtual_->setAccessibleName(lblCaption1_->text());
    lblCaption0_->setBuddy(TreeSubjects_);
    lblCaption1_->setBuddy(TreeVirtual_);

    mnuEdit_ = new QMenu(this);
    mnuEdit_->setObjectName(QStringLiteral("mnuEdit"));
    // The items are added in the order new folder, new subject, delete, rename; the tests read the
    // actions by position, so changing the order changes which action they find.
    mnuNewFolder_ = mnuEdit_->addAction(caption(caption::NewFolder));
    mnuNew_ = mnuEdit_->addAction(caption(caption::NewSubjectButton));
    mnuDelete_ = mnuEdit_->addAction(caption(caption::Delete));
    mnuRename_ = mnuEdit_->addAction(caption(caption::Rename));
    // Fills both trees and the command states from the controller before any event is connected.
    syncTrees();
}

void frmCustomSubject::connectEvents()
{
    using editor::CustomTreeWidget;
    using subjects::SubjectTreeWidget;
    using subjects::TreeItems;
    // The lambdas capture this reference, so they rely on controller_ living as long as the
    // window's connections.
    editor::EditorController& c = *controller_;

    connect(btnNewFolder_, &QPushButton::clicked, this, [&c] { c.New_Folder(); });
    connect(btnNewSubject_, &QPushButton::clicked, this, [&c] { c.New_Subject(); });
    connect(btnRename_, &QPushButton::clicked, this, [&c] { c.Rename(); });
    connect(btnDelete_, &QPushButton::clicked, this, [&c] { c.Delete(); });
    // Done closes the window, so the close goes through closeEvent like any other.
    connect(btnDone_, &QPushButton::clicked, this, &QWidget::close);
    connect(mnuNewFolder_, &QAction::triggered, this, [&c] { c.New_Folder(); });
    connect(mnuNew_, &QAction::triggered, this, [&c] { c.New_Subject(); });
    connect(mnuDelete_, &QAction::triggered, this, [&c] { c.Delete(); });
    connect(mnuRename_, &QAction::triggered, this, [&c] { c.Rename(); });

    using editor::EditorController;
    connectTree(TreeSubjects_, this, c,
                {&EditorController::installedPressed, &EditorController::installedClicked,
                 &EditorController::installedDoubleClicked, &EditorController::installedExpanded});
    connectTree(TreeVirtual_, this, c,
                {&EditorController::customPressed, &EditorController::customClicked,
                 &EditorController::customDoubleClicked, &EditorController::customExpanded});
    connect(TreeVirtual_, &SubjectTreeWidget::rightPressed, this, &frmCustomSubject::TreeVirtual_RightPressed);
    connect(TreeVirtual_, &CustomTreeWidget::deletePressed, this, [&c] { c.deletePressed(); });
    connect(TreeVirtual_, &CustomTreeWidget::labelEdited, this, [&c](const QString& typed) { c.labelEdited(typed); });
    connect(TreeVirtual_, &CustomTreeWidget::dragMoved, this, &frmCustomSubject::TreeVirtual_DragOver);
    // Leaving the tree stops the scroll ticks before the controller drops its drag state.
    connect(TreeVirtual_, &CustomTreeWidget::dragLeft, this, [this] {
        Timer1_.setEnabled(false);
        controller_->dragEnded();
    });
    // The tree queues this report until the drag has ended; the scroll timer stops first, so no
    // tick reports a drag that is over.
    connect(TreeVirtual_, &CustomTreeWidget::dropped, this, [this](const QPoint& position) {
        Timer1_.setEnabled(false);
        controller_->drop(TreeItems::nodeOf(TreeVirtual_->itemAt(position)));
    });

    connect(&Timer1_, &platform::ui::Timer::timeout, this, &frmCustomSubject::Timer1_Timer);
    // Disabled before reEdit, so each start of the timer reopens the editor once.
    connect(&TimerEdit_, &platform::ui::Timer::timeout, this, [this] {
        TimerEdit_.setEnabled(false);
        controller_->reEdit();
    });
}

subjects::SubjectContext frmCustomSubject::subjectContext()
{
    return subjects::SubjectContext(setup_.settings,
                                    subjectWindowHooks(waitBox_, *this));
}

editor::EditorHooks frmCustomSubject::editorHooks()
{
    editor::EditorHooks hooks;
    // The controller names nodes by id; the custom items map the id to the tree's item to edit.
    hooks.startLabelEdit = [this](NodeId node) { TreeVirtual_->startLabelEdit(customItems_.itemFor(node)); };
    hooks.startReEditTimer = [this] { TimerEdit_.setEnabled(true); };
    hooks.showMessageWindow = [this](const QString& text) { windows::showMessageWindow(*this, text); };
    hooks.listen = [this](const subjects::NodeTag& phrase) {
        startup::runTrapped(
            QStringLiteral("Listen_to_Selected_Phrase"),
            [&] { windows::listenToPhrase(setup_.settings.installedSubjectsDir, phrase, setup_.settings.productTitle); },
            this);
    };
    hooks.hideEditor = [this] { hide(); };
    // The setup's callbacks may be empty, and an empty one is skipped.
    hooks.refreshSubjects = [this] {
        if (setup_.refreshSubjects) setup_.refreshSubjects();
    };
    hooks.showMainWindow = [this] {
        if (setup_.showMainWindow) setup_.showMainWindow();
    };
    // The only path from the controller's state to the widgets: each change rebuilds the trees and
    // commands.
    hooks.changed = [this] { syncTrees(); };
    return hooks;
}

void frmCustomSubject::Form_Load()
{
    // Placed before it shows, so the wait box and the hidden main window do not push it aside.
    platform::ui::centreOnScreen(*this);
    controller_->Form_Load();
}

void frmCustomSubject::syncTrees()
{
    {
        // Rebuilding items would emit the tree's signals and feed the controller its own changes;
        // each blocker is scoped so it lifts once its tree is done.
        const QSignalBlocker installedBlocker(TreeSubjects_);
        installedItems_.sync(controller_->installedTree().nodes(), controller_->installedTree().selected());
    }
    {
        const QSignalBlocker customBlocker(TreeVirtual_);
        customItems_.sync(controller_->customTree().nodes(), controller_->customTree().selected());
    }
    showDropHighlight();
    // One verdict sets both the button and the popup item of each command, so they always agree.
    const editorrules::EnabledCommands commands = controller_->commands();
    btnNewFolder_->setEnabled(commands.newFolder);
    mnuNewFolder_->setEnabled(commands.newFolder);
    btnNewSubject_->setEnabled(commands.newSubject);
    mnuNew_->setEnabled(commands.newSubject);
    btnRename_->setEnabled(commands.rename);
    mnuRename_->setEnabled(commands.rename);
    btnDelete_->setEnabled(commands.remove);
    mnuDelete_->setEnabled(commands.remove);
}

// The node under the pointer while dragging is drawn in the highlight colour.
void frmCustomSubject::showDropHighlight()
{
    // highlighted_ holds the node now painted; an unchanged highlight returns early. Each
    // recolouring is skipped when itemFor finds no item, as when nothing is highlighted.
    const NodeId highlight = controller_->dropHighlight();
    if (highlight == highlighted_) return;
    if (QTreeWidgetItem* item = customItems_.itemFor(highlighted_)) {
        item->setBackground(0, QBrush());
        item->setForeground(0, QBrush());
    }
    if (QTreeWidgetItem* item = customItems_.itemFor(highlight)) {
        item->setBackground(0, palette().highlight());
        item->setForeground(0, palette().highlightedText());
    }
    highlighted_ = highlight;
}

void frmCustomSubject::TreeVirtual_DragOver(const QPoint& position)
{
    // Kept so Timer1_Timer can look at the same spot while the tree scrolls under a still pointer.
    mDrag_ = position;
    controller_->dragOver(subjects::TreeItems::nodeOf(TreeVirtual_->itemAt(position)));
    // Compared in twips so the bands keep their size at any resolution: a pointer 50 twips down is
    // in the top 100 and scrolls up, and one 150 twips above the bottom is in the bottom 200 and
    // scrolls down.
    mScrollDirection_ = editorrules::scrollBand(platform::ui::pixelsToTwipsY(position.y()),
                                                platform::ui::pixelsToTwipsY(TreeVirtual_->viewport()->height()));
    // The timer runs only while the pointer is in a band.
    Timer1_.setEnabled(mScrollDirection_ != editorrules::ScrollDirection::None);
}

// One line a tick while the pointer stays in a band.
void frmCustomSubject::Timer1_Timer()
{
    // Scrolling moves items under a still pointer, so the node under it is reported again on each
    // tick and the highlight follows.
    controller_->dragOver(subjects::TreeItems::nodeOf(TreeVirtual_->itemAt(mDrag_)));
    QScrollBar* bar = TreeVirtual_->verticalScrollBar();
    if (mScrollDirection_ == editorrules::ScrollDirection::Up) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    if (mScrollDirection_ == editorrules::ScrollDirection::Down) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

// The press has selected the node pointed at, so the menu's commands act on it.
void frmCustomSubject::TreeVirtual_RightPressed(QTreeWidgetItem*, const QPoint& globalPos)
{
    // popup returns at once; the chosen action then runs through its triggered connection.
    mnuEdit_->popup(globalPos);
}

void frmCustomSubject::closeEvent(QCloseEvent* event)
{
    // A second close returns early, so the controller's Close runs once.
    if (closing_) return;
    closing_ = true;
    // The timers stop first, so no tick reaches the controller after Close.
    Timer1_.setEnabled(false);
    TimerEdit_.setEnabled(false);
    controller_->Close();
    event->accept();
}

void frmCustomSubject::paintEvent(QPaintEvent*)
{
    // Paints the window by tiling its background picture.
    shared::TileBackground(*this, picture_);
}
