#pragma once

#include "main/core/subjects/SubjectContext.h"

#include <QString>

namespace benchkit {

// The subject settings of the "dvlfre" edition over a folder made by
// makeBenchFolders: subjects in <folder>/Subjects, custom stores in
// <folder>/Custom, and every caption shown as its row number.
subjects::SubjectSettings subjectSettings(const QString& folder);

}  // namespace benchkit
