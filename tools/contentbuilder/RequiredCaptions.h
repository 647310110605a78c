#pragma once

#include "CaptionTable.h"
#include "common/schema/TemplateCaptions.h"

#include <vector>

namespace contentbuilder {

// The caption rows the main program reads from its template store (caption::isRead).
// Each must hold a text in both languages; the rows between them stay empty so
// the numbering holds.
const std::vector<int>& mainProgramCaptionRows();

// Rows that are data rather than wording.
constexpr int kSubjectsFolderRow = caption::SubjectsFolderName;
constexpr int kCustomSubjectsFolderRow = caption::CustomSubjectsFolderName;
constexpr int kOfflinePageRow = caption::OfflinePageName;

// Throws ContentError naming every required row that is missing or empty.
void checkMainProgramCaptions(const CaptionTable& table);

}  // namespace contentbuilder
