/*
 * Tests Download_File against a local HTTP server: only a complete 2xx answer succeeds and leaves
 * a file, and during a slow answer clicks are dropped while windows paint and timers keep firing.
 */
#include "main/core/update/DownloadFile.h"

#include "platform/net/Connectivity.h"
#include "LoopbackHttpServer.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(DownloadFile, SucceedsOnlyForACompleteAnswer)
{
    LoopbackHttpServer server;
    server.respond("/updates/Ver_1_0_0.txt", LoopbackHttpServer::response(200, "Info\r\nNO, All is well\r\n"));
    server.respond("/updates/Ver_9_9_9.txt", LoopbackHttpServer::response(404, "Not found"));
    // This answer promises 100 bytes but sends fewer and closes, so it is incomplete despite its
    // 200 status.
    server.respond("/cut.txt", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly part");
    const QString folder = testsupport::makeFolder("download");

    EXPECT_TRUE(update::Download_File(server.url("/updates/Ver_1_0_0.txt"), folder + "update.tmp"));
    EXPECT_EQ(testsupport::readFile(folder + "update.tmp"), "Info\r\nNO, All is well\r\n");

    EXPECT_FALSE(update::Download_File(server.url("/updates/Ver_9_9_9.txt"), folder + "missing.tmp"));
    EXPECT_FALSE(update::Download_File(server.url("/cut.txt"), folder + "cut.tmp"));
    // Only the successful download leaves a file; hidden files are listed too, so no leftover
    // escapes the check.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"update.tmp"}));
}

namespace {

// A window that counts its paints.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

TEST(DownloadFile, ClicksDuringTheDownloadAreDroppedWhileWindowsPaintAndTimersRun)
{
    LoopbackHttpServer server;
    // The third argument makes this answer slow, leaving time for the 30 ms clicker to tick
    // several times during the download.
    server.respond("/slow", LoopbackHttpServer::response(200, "fine"), 300);
    PaintCounter window;
    auto* button = new QPushButton("Press", &window);
    button->resize(100, 30);
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    const int paintsBefore = window.paints;

    int ticks = 0;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        ++ticks;
        window.update();
        // Clicks well before the answer comes, so none can be left for afterwards.
        if (ticks > 4) return;
        const QPointF at(10, 10);
        // Posted rather than sent, so the clicks wait in the event queue like real input and meet
        // the download's input block.
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, button->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, button->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    });
    clicker.start(30);
    const QString folder = testsupport::makeFolder("download");

    EXPECT_TRUE(update::Download_File(server.url("/slow"), folder + "slow.tmp"));
    clicker.stop();
    // Any click that got past the block would be delivered here, before presses is checked.
    QCoreApplication::processEvents();

    // More than two ticks and at least one new paint show that timers and painting ran while
    // Download_File was blocking.
    EXPECT_GT(ticks, 2);
    EXPECT_GT(window.paints, paintsBefore);
    EXPECT_EQ(presses, 0);
}
