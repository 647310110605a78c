#pragma once

// This test program's fsync records each call (then syncs as usual): the path the
// file has and its size at that moment.
#include <QString>

#include <vector>

namespace filetest {

struct SyncedFile {
    QString path;
    qint64 size = -1;
};

// The syncs recorded since the last call, oldest first.
std::vector<SyncedFile> takeSyncedFiles();
// Records one sync of fd; the program's fsync calls it.
void recordSync(int fd);

}  // namespace filetest
