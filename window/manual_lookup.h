#pragma once
// Where "Help" finds the user manual, "Vorn Manual.pdf": beside the program,
// then in the documentation folder of the tree the program is installed in
// (../../share/doc/vorn/ from lib/vorn/), then where the build put it, so that a
// program run from its build folder, or a test, finds the manual it was
// built with. A Windows program looks beside itself only, where its
// installer puts the manual.
//
//   "Help" -> ManualFolders(program folder) -> FindManual -> the desktop's opener

#include <QString>
#include <QStringList>

namespace vorn {

inline constexpr const char* kManualName = "Vorn Manual.pdf";

// The folders to look in, in order, each ending in "/".
QStringList ManualFolders(const QString& programFolder);

// The manual in the first folder that holds it; empty when none does.
QString FindManual(const QStringList& folders);

} // namespace vorn
