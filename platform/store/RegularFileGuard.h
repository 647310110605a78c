#pragma once

// Every file SQLite opens for a store (the store itself, its rollback journal,
// its write-ahead log and shared-memory index) must be a regular file. A named
// pipe would block the open until a writer comes, and a device would be read as
// if it were a store; both are refused as the open happens, so a file swapped in
// after the store's own checks cannot block a program either.
namespace platform::detail {

// Installs the check into SQLite's file opening; later calls do nothing.
void guardStoreFileOpens();

}  // namespace platform::detail
