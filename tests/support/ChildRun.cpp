/*
 * Runs this test binary again as a child with its own environment and one gtest filter, and judges
 * the child by its exit code and output.
 */
#include "ChildRun.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace testsupport {

void expectPassesInChild(const QString& filter, const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
    // After sixty seconds ASSERT returns here, before any output is read.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace testsupport
