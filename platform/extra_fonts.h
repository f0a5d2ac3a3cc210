#pragma once
// The dialogs are laid out for Tahoma, which every Windows has. A Linux
// desktop has it only from Wine's fonts (Debian's fonts-wine), which the
// system's font index does not list; its regular face is loaded for the
// program once, before the first dialog measures its font
// (extra_fonts_posix.cpp). On Windows there is nothing to load
// (extra_fonts_windows.cpp).
//
// Nothing the program shows is drawn in Tahoma bold (the style draws group
// box titles in the regular face; the report is in Arial), and reading the
// bold face cost about 750,000 instructions of the window's start. A face
// added later makes Qt rebuild its font index, so one that a dialog comes
// to need is added here, before the first dialog.

namespace vorn::platform {

void LoadExtraFonts();

} // namespace vorn::platform
