/*
 * Keeps a print job's state, pen position and page number over primitives that QtPrintSurface
 * supplies; print and newPage do nothing until beginJob succeeds, and errorText_ holds the last
 * failure, empty on success.
 */
#include "platform/print/PrintSurface.h"

#include <QCoreApplication>

namespace platform::print {

bool PrintSurface::beginJob()
{
    // An empty message from startJob means the job started.
    errorText_ = startJob();
    inJob_ = errorText_.isEmpty();
    x_ = 0;
    y_ = 0;
    page_ = 1;
    return inJob_;
}

bool PrintSurface::endJob()
{
    if (!inJob_) {
        errorText_ = QCoreApplication::translate("Printing", "No print job was started.");
        return false;
    }
    inJob_ = false;
    errorText_ = finishJob();
    return errorText_.isEmpty();
}

void PrintSurface::print(const QString& text)
{
    if (!inJob_)
        return;
    drawText(x_, y_, text);
    x_ += textWidth(text);
}

void PrintSurface::newLine()
{
    x_ = 0;
    y_ += textHeight();
}

void PrintSurface::newPage()
{
    if (!inJob_)
        return;
    startPage();
    ++page_;
    x_ = 0;
    y_ = 0;
}

}  // namespace platform::print
