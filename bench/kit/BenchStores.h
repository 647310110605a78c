#pragma once

#include <QString>

namespace benchkit {

// An installed subject store of this edition ("dvlfre") with `phrases` rows keyed
// 1..phrases, each with a recording of `recordingBytes` bytes; `label` goes into
// every phrase text.
void makeSubjectStore(const QString& path, int phrases, int recordingBytes, const QString& label);

// Fills <folder>/Subjects with `installed` subject stores of ten phrases
// (subject_0001.fre ...) and <folder>/Custom with `custom` custom stores of ten
// groups of ten phrases each ("Folder 001.vfre" ...), replacing what was there.
void makeBenchFolders(const QString& folder, int installed, int custom);

}  // namespace benchkit
