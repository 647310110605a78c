/*
 * Builds, lays out and drives the main window's activity buttons. Get_Activities clears the old
 * buttons, then for each program loads its normal and highlighted pictures into ImgOFF and ImgON,
 * adds a PictureButton named from the store, and lays out again; a picture failure shows its
 * messages and ends the program. relayout takes the geometry of the buttons, the link and the page
 * picActs from layoutPanel, redraws the pictures when their drawn size changes, and sets up
 * VScroll, whose value moves picActs upward. A single eventFilter serves the holder (size), the
 * link (underline, click, keys) and the buttons (pointer, focus).
 */
#include "main/core/activities/ActivityPanel.h"

#include "main/core/activities/ActivityConfig.h"
#include "main/core/activities/PanelLayout.h"
#include "shared/Sound.h"
#include "main/core/startup/ErrorTrap.h"
#include "main/core/startup/ModMain.h"
#include "platform/ui/Clock.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/LabelLook.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/PlainLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <exception>

namespace activitypanel {

using platform::ui::PictureButton;
using startup::modMain;

namespace {

void clickSound()
{
    // Played asynchronously, so the press and the release are not held up while the sound plays.
    shared::Play_Wave_Resource(QStringLiteral("click"), shared::kSoundAsync);
}

QPixmap scaledTo(const QPixmap& picture, const QSize& size)
{
    // A null picture, or one already at the requested logical size, is returned unchanged.
    if (picture.isNull() || picture.deviceIndependentSize().toSize() == size) return picture;
    const qreal ratio = picture.devicePixelRatio();
    // Scaling uses physical pixels: a 100x80 logical size at ratio 2 becomes 200x160, and
    // resetting the ratio keeps it laid out at 100x80.
    QPixmap scaled = picture.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

// A held button shows its highlighted picture framed by a single line.
QPixmap withBorder(const QPixmap& picture)
{
    QPixmap framed = picture;
    // The painter draws on a copy, so the highlighted picture passed in stays unframed.
    QPainter painter(&framed);
    QPen pen(QColor(0x1f, 0x3b, 0x5c));
    pen.setWidth(0);  // one device pixel, whatever the scale
    painter.setPen(pen);
    const QSizeF size = framed.deviceIndependentSize();
    // Taking one device pixel off the right and bottom keeps the frame inside the picture: at
    // ratio 2 on a 100x80 picture the rectangle ends at 99.5, so the last row and column are drawn
    // instead of clipped.
    painter.drawRect(QRectF(0, 0, size.width() - 1.0 / framed.devicePixelRatio(),
                            size.height() - 1.0 / framed.devicePixelRatio()));
    return framed;
}

}  // namespace

ActivityPanel::ActivityPanel(QWidget* holder)
    : QWidget(holder),
      holder_(holder),
      picActs_(new QWidget(this)),
      VScroll_(new QScrollBar(Qt::Vertical, this)),
      lblMoreActs_(new platform::ui::PlainLabel(picActs_))
{
    setObjectName(QStringLiteral("ActivityPanel"));
    setMouseTracking(true);

    picActs_->setObjectName(QStringLiteral("picActs"));
    picActs_->setMouseTracking(true);
    // The filter lets eventFilter see pointer moves over the empty parts of the page, not only
    // over the buttons.
    picActs_->installEventFilter(this);

    VScroll_->setObjectName(QStringLiteral("VScroll"));
    VScroll_->hide();
    // Scrolling moves the page up by the value; relayout repeats the same move after each layout.
    connect(VScroll_, &QScrollBar::valueChanged, picActs_, [this](int value) { picActs_->move(0, -value); });

    lblMoreActs_->setObjectName(QStringLiteral("lblMoreActs"));
    lblMoreActs_->setCursor(Qt::PointingHandCursor);
    lblMoreActs_->setFocusPolicy(Qt::TabFocus);
    platform::ui::setFontPoints(lblMoreActs_, 10);
    // All of the link's events go through eventFilter to linkEvent.
    lblMoreActs_->installEventFilter(this);

    if (holder_) {
        holder_->installEventFilter(this);
        // The Resize branch in eventFilter repeats this whenever the holder changes size.
        setGeometry(holder_->contentsRect());
    }
    // Laying out the empty panel places the link before any activity is loaded.
    relayout();
}

PictureButton* ActivityPanel::btnAct(int index) const
{
    // An index outside the buttons yields nullptr instead of reading past the vector.
    return index >= 0 && index < buttonCount() ? btnAct_[index] : nullptr;
}

void ActivityPanel::Get_Activities(const QString& activitiesDir, const QStringList& programs,
                                   const ProgressWriter& splashLine)
{
    const auto progress = [&splashLine](const QString& line) {
        if (splashLine) splashLine(line);
        // processEvents lets the splash line repaint between programs while this loop keeps the
        // event loop busy.
        QApplication::processEvents();
    };
    try {
        // Each call rebuilds from scratch, so calling it again with a new list leaves no old
        // buttons or pictures behind.
        clearButtons();
        activitiesDir_ = activitiesDir;
        for (int index = 0; index < programs.size(); ++index) {
            const QString& program = programs.at(index);
            progress(modMain.gCaptions[caption::Loading] + ' ' + program);
            // When loading fails, endProgram has already been called, so building stops and any
            // earlier buttons stay.
            if (!loadPictures(index, program)) return;
            addButton(index, program);
            // Laying out after every button makes the buttons appear one by one during start-up.
            relayout();
            progress(modMain.gCaptions[caption::OkOrDone]);
        }
        relayout();
    } catch (const std::exception& error) {
        // The buttons built so far are still placed before the error is reported under this
        // procedure's name.
        relayout();
        startup::showProcedureError(QStringLiteral("Get_Activities"), QString::fromUtf8(error.what()), window());
    }
}

void ActivityPanel::Load_Activity_Images(int index, const QString& storePath, const QString& interfaceLanguage)
{
    const ActivityPictures pictures = readActivityPictures(storePath, interfaceLanguage);
    // The 1-based index picks the slot, so index 1 fills element 0; 0 or a negative index is
    // treated as 1 and overwrites the first element.
    const std::size_t slot = static_cast<std::size_t>(std::max(index, 1));
    // The vectors only grow here; clearButtons is what empties them.
    if (ImgOFF.size() < slot) ImgOFF.resize(slot);
    if (ImgON.size() < slot) ImgON.resize(slot);
    ImgOFF[slot - 1] = QPixmap::fromImage(pictures.normal);
    ImgON[slot - 1] = QPixmap::fromImage(pictures.highlighted);
}

void ActivityPanel::clearButtons()
{
    for (PictureButton* button : btnAct_) delete button;
    btnAct_.clear();
    ImgOFF.clear();
    ImgON.clear();
    buttonSize_ = {};
    pictureSize_ = {};
    VScroll_->setValue(0);
}

// Without its pictures an activity has no button, and the program cannot go on.
bool ActivityPanel::loadPictures(int index, const QString& program)
{
    try {
        // The 0-based loop index becomes the 1-based index that Load_Activity_Images expects.
        Load_Activity_Images(index + 1, configStorePath(activitiesDir_, program), modMain.captionColumn());
        return true;
    } catch (const std::exception&) {
        using namespace platform::ui;
        const QString title = modMain.gProductTitle;
        showMessage(modMain.gCaptions[caption::PicturesNotLoaded] + '\n' + program + "\n\n" + modMain.gCaptions[caption::ConfigurationMissing],
                    MessageIcon::Critical, MessageButtons::Ok, title, window());
        showMessage(modMain.gCaptions[caption::ProgramWillClose], MessageIcon::Exclamation, MessageButtons::Ok, title, window());
        // endProgram can return (the tests swap in a recording function), so false is what tells
        // Get_Activities to stop.
        endProgram(1);
        return false;
    }
}

void ActivityPanel::addButton(int index, const QString& program)
{
    const QString store = configStorePath(activitiesDir_, program);
    QString name = readActivityName(store, modMain.captionColumn());
    if (name.isEmpty()) name = program;

    // Only the first activity's normal picture sets the requested size for every button, capped at
    // metrics.maxButton.
    if (index == 0) {
        const PanelMetrics metrics = PanelMetrics::forScreen(VScroll_->sizeHint().width());
        buttonSize_ = buttonSizeFor(ImgOFF[0].deviceIndependentSize().toSize(), metrics.maxButton);
        // The drawn size starts at the requested size; relayout may change it to fit the panel.
        pictureSize_ = buttonSize_;
    }
    auto* button = new PictureButton(name, picActs_);
    button->setObjectName(QStringLiteral("btnAct_%1").arg(index));
    button->setMouseTracking(true);
    // Reached by Tab only, so a clicked button does not stay highlighted.
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
    connect(button, &PictureButton::pressed, this, clickSound);
    connect(button, &PictureButton::released, this, clickSound);
    const QString path = activitiesDir_ + program;
    // Index and path are captured by value, so each button reports its own program.
    connect(button, &PictureButton::clicked, this, [this, index, path] { launch(index, path); });
    btnAct_.push_back(button);
    // This must follow push_back, because showPictures looks the button up in btnAct_.
    showPictures(index);
    button->show();
}

// A second launch within the double-click interval is the same hand's repeat
// (two quick Enter presses), so it starts no second copy. The interval counts
// from the end of the launch, so a press queued while it ran is a repeat too.
void ActivityPanel::launch(int index, const QString& programPath)
{
    platform::ui::Clock& clock = platform::ui::activeClock();
    // With no earlier launch nothing is skipped. For example, with a 400 ms interval and the last
    // launch ending at 1000, a click at 1300 is dropped and one at 1400 goes through.
    if (lastLaunchEndMs_ && clock.monotonicMs() - *lastLaunchEndMs_ < QApplication::doubleClickInterval()) return;
    emit activityClicked(index, programPath);
    // The clock is read after the emit, so time spent in the connected slots counts toward the
    // interval.
    lastLaunchEndMs_ = clock.monotonicMs();
}

// Pictures are drawn at the button's size, so the held button's frame stays one
// line. The button with the keyboard focus shows its highlighted picture.
void ActivityPanel::showPictures(int index)
{
    PictureButton* button = btnAct_[index];
    const QPixmap highlighted = scaledTo(ImgON[index], pictureSize_);
    // The pressed picture is always the framed highlighted one; the normal one is swapped for the
    // highlighted one while the button has focus.
    const QPixmap normal = button->hasFocus() ? highlighted : scaledTo(ImgOFF[index], pictureSize_);
    button->setPictures(normal, highlighted, withBorder(highlighted));
}

void ActivityPanel::relayout()
{
    const PanelMetrics metrics = PanelMetrics::forScreen(VScroll_->sizeHint().width());
    const PanelLayout layout = layoutPanel(buttonCount(), buttonSize_, size(), metrics);
    // Pictures are rescaled only when the drawn size actually changes and at least one button
    // exists, not on every resize.
    if (layout.button != pictureSize_ && buttonCount() > 0) {
        pictureSize_ = layout.button;
        for (int index = 0; index < buttonCount(); ++index) showPictures(index);
    }
    // layout.buttons holds one rectangle per button, in button order.
    for (int index = 0; index < buttonCount(); ++index) btnAct_[index]->setGeometry(layout.buttons[index]);
    lblMoreActs_->setGeometry(layout.link);
    picActs_->resize(layout.page);

    VScroll_->setGeometry(width() - metrics.scrollBarWidth, 0, metrics.scrollBarWidth, height());
    // The range is the page height minus the panel height, or 0 when the page fits: for a 900-high
    // page in a 345-high panel, the values run 0 to 555.
    VScroll_->setRange(0, std::max(layout.page.height() - height(), 0));
    VScroll_->setPageStep(std::max(height(), 1));
    VScroll_->setSingleStep(std::max(metrics.rowStep, 1));
    VScroll_->setVisible(layout.scrolls);
    // This is applied again so the page position matches the value after the range and sizes
    // change.
    picActs_->move(0, -VScroll_->value());
}

void ActivityPanel::setLinkUnderlined(bool underlined)
{
    platform::ui::setUnderlined(lblMoreActs_, underlined);
}

// A control reached with the keyboard is scrolled into view.
void ActivityPanel::scrollTo(const QWidget* child)
{
    // With the bar hidden the whole page is already in view.
    if (VScroll_->isHidden()) return;
    const QRect area = child->geometry();
    const int margin = PanelMetrics::forScreen(0).topMargin;
    // A child above the view is scrolled to one margin below the top, and one below it to one
    // margin above the bottom. For example, with value 0, height 345, bottom 400 and margin 10,
    // the value becomes 400 + 1 - 345 + 10 = 66.
    if (area.top() < VScroll_->value())
        VScroll_->setValue(area.top() - margin);
    else if (area.bottom() >= VScroll_->value() + height())
        VScroll_->setValue(area.bottom() + 1 - height() + margin);
}

bool ActivityPanel::linkEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        setLinkUnderlined(true);
        break;
    case QEvent::Leave:
        setLinkUnderlined(false);
        break;
    case QEvent::FocusIn:
        setLinkUnderlined(true);
        scrollTo(lblMoreActs_);
        break;
    case QEvent::FocusOut:
        setLinkUnderlined(false);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left-button release still inside the link counts, so dragging off the link
        // cancels the click.
        if (mouse->button() == Qt::LeftButton && lblMoreActs_->rect().contains(mouse->position().toPoint())) {
            clickSound();
            emit moreActivitiesClicked();
            // Returning true consumes the event, so the label does not process it further.
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The link takes focus by Tab, and Return, Enter or Space then act like a click.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            clickSound();
            emit moreActivitiesClicked();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

bool ActivityPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == holder_) {
        if (event->type() == QEvent::Resize) setGeometry(holder_->contentsRect());
        // Holder events are always passed on to the holder.
        return false;
    }
    if (watched == lblMoreActs_) return linkEvent(event);
    // btnAct_ is searched in a straight line, so any of the panel's own buttons is recognised.
    const auto isButton = std::find(btnAct_.begin(), btnAct_.end(), watched) != btnAct_.end();
    if (watched == picActs_ || isButton) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            setLinkUnderlined(false);
            // Any pointer movement over the page or a button clears the link's underline.
            emit pointerMoved();
        } else if (isButton && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            auto* button = static_cast<PictureButton*>(watched);
            // The button's position in btnAct_ gives its index. Redrawing on each focus change
            // makes the focused button show its highlighted picture.
            showPictures(static_cast<int>(std::find(btnAct_.begin(), btnAct_.end(), button) - btnAct_.begin()));
            if (event->type() == QEvent::FocusIn) scrollTo(button);
        }
    }
    return false;
}

void ActivityPanel::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    QWidget::mouseMoveEvent(event);
}

void ActivityPanel::resizeEvent(QResizeEvent* event)
{
    relayout();
    QWidget::resizeEvent(event);
}

void ActivityPanel::wheelEvent(QWheelEvent* event)
{
    // The wheel goes to the scroll bar only while it is shown; otherwise the ignored event passes
    // on to the parent.
    if (!VScroll_->isHidden())
        QApplication::sendEvent(VScroll_, event);
    else
        event->ignore();
}

}  // namespace activitypanel
