/*
 * Tests for the message box: caller-set text, font and height; the OK button closing a modeless
 * box and deleting it; a modal box returning when OK is clicked; and the OK caption, including its
 * fallback before captions are read.
 */
#include "main/core/windows/frmMsgBox.h"

#include "main/core/startup/ModMain.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MsgBox, CallerSetsCaptionTextFontAndHeight)
{
    auto* box = new frmMsgBox;
    box->setWindowTitle("Please wait");
    // Markup and a line break go in to prove the label shows them literally.
    box->setMessage("<b>Connecting</b> to\nthe site");
    box->setMessageFontSize(10);
    box->setHeightTwips(2000);
    EXPECT_EQ(box->height(), platform::ui::twipsToPixelsY(2000));
    EXPECT_EQ(box->lblMsg()->font().pointSize(), 10);
    EXPECT_EQ(box->lblMsg()->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->lblMsg()->text(), "<b>Connecting</b> to\nthe site");
    box->close();
}

TEST(MsgBox, OkClosesAModelessBoxAndEachUseHasItsOwnWindow)
{
    QPointer<frmMsgBox> first = new frmMsgBox;
    QPointer<frmMsgBox> second = new frmMsgBox;
    first->showModeless();
    second->showModeless();
    EXPECT_TRUE(first->isVisible());
    QTest::mouseClick(first->btnOK(), Qt::LeftButton);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    // Runs the deferred deletion that closing queued, so the closed box is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    second->close();
}

TEST(MsgBox, ModalBoxReturnsWhenOkIsPressed)
{
    QPointer<frmMsgBox> box = new frmMsgBox;
    box->setMessage("Wrong password");
    // A zero timer fires inside the modal loop, where the box is already modal and can be clicked.
    QTimer::singleShot(0, [box] {
        ASSERT_TRUE(box && box->isModal());
        QTest::mouseClick(box->btnOK(), Qt::LeftButton);
    });
    box->showModal();
    // The modal call returned and the box deleted itself on close.
    EXPECT_TRUE(box.isNull());
}

// The button shows the suite's OK text in the interface language (caption 8).
TEST(MsgBox, OkButtonShowsTheOkCaption)
{
    using startup::modMain;
    const startup::CaptionTable saved = modMain.gCaptions;
    for (const char* ok : {"OK", "Aceptar"}) {
        std::vector<QString> rows(caption::LastRow);
        rows[caption::OkOrDone - 1] = ok;
        modMain.gCaptions = startup::CaptionTable(rows);
        frmMsgBox box;
        // A box on the stack must not be deleted by Qt when closed.
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(box.btnOK()->text(), ok);
    }
    // An empty caption table stands for the time before captions are read.
    modMain.gCaptions = startup::CaptionTable();  // before the captions are read
    frmMsgBox box;
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(box.btnOK()->text(), "OK");
    // Restores the global captions so later tests see what they had.
    modMain.gCaptions = saved;
}
