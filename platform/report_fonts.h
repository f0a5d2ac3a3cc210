#pragma once
// The report's fonts for a report drawn without a display, where the
// platform would not find them (system/font_files.h says which).

namespace vorn::platform {

// Called once the application object exists; loads nothing twice.
void LoadReportFonts();

} // namespace vorn::platform
