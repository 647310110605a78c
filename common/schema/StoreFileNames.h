#pragma once

// The file names of the stores the suite ships or makes, read by the programs,
// the content builder and the tests alike.
#include <QString>

namespace schema {

inline const QString kTemplateStoreFile = QStringLiteral("Dravolin.tpl");  // program folder
inline const QString kCustomTemplateFile = QStringLiteral("custom.tpl");   // program folder
inline const QString kUserStoreFile = QStringLiteral("Users.dat");         // data folder: a copy of the template

}  // namespace schema
