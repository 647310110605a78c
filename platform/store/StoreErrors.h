#pragma once

#include "platform/store/Store.h"

// Turning SQLite result codes into StoreException, shared by the connection and
// its statements so every failure names what failed and the file.
namespace platform::detail {

StoreError storeErrorFromCode(int extendedCode);

// What a learner reads for a failure the store engine reports with this result
// code, in the interface language; empty for failures only a fault of the
// program can cause (a missing table, a refused row).
QString storeFailureWords(int resultCode);

// Throws a StoreException for a failed call on db: "<action> "<path>": <reason>".
// A failure a learner can meet (storeFailureWords) gives its reason in our own
// words and writes the engine's text to stderr; sql, the statement that failed,
// then goes there too and a plainer action stands in the message. Any other
// failure keeps the engine's text. db may be null (a failed open that left no handle).
[[noreturn]] void throwStoreError(sqlite3* db, int resultCode, const QString& action, const QString& path,
                                  const QString& sql = {});

}  // namespace platform::detail
