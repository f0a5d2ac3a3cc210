#pragma once
// The dialogs are laid out for Tahoma, which every Windows has. A Linux
// desktop has it only from Wine's fonts (Debian's fonts-wine), which the
// system's font index does not list; they are loaded for the program once,
// before the first dialog measures its font (extra_fonts_posix.cpp). On
// Windows there is nothing to load (extra_fonts_windows.cpp).

namespace vorn::platform {

void LoadExtraFonts();

} // namespace vorn::platform
