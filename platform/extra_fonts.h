#pragma once
// The dialogs are laid out for Tahoma, which every Windows has. A Linux
// desktop has it only from Wine's fonts (Debian's fonts-wine), which the
// system's font index does not list; its regular face is loaded for the
// program once, before the first dialog measures its font (the files are
// the system layer's, os::DialogFontFiles). On Windows there is nothing to
// load.
//
// Nothing the program shows is drawn in Tahoma bold (the style draws group
// box titles in the regular face; the report is in Arial), and reading the
// bold face cost about 790,000 instructions of the window's start. A face
// added later makes Qt rebuild its font index, so one that a dialog comes
// to need is added here, before the first dialog.
//
// On Linux the first font the program asks for makes fontconfig read its
// configuration and the caches of every font folder: about a third of the
// window's start, none of which needs the display. FontIndexWarmUp has it
// read on a thread of its own while the application connects to the
// display, and waits for the thread when it goes, before the fonts load.
// Windows has no such index to read (extra_fonts_posix.cpp,
// extra_fonts_windows.cpp).

#include <memory>

namespace vorn::platform {

void LoadExtraFonts();

// The report's fonts for a report drawn without a display, where the
// platform would not find them (os::ReportFontFiles says which). Called
// once the application object exists; loads nothing twice.
void LoadReportFonts();

class FontIndexWarmUp {
public:
    FontIndexWarmUp();
    ~FontIndexWarmUp();
    FontIndexWarmUp(const FontIndexWarmUp&) = delete;
    FontIndexWarmUp& operator=(const FontIndexWarmUp&) = delete;

private:
    struct Reading;
    std::unique_ptr<Reading> m_reading;
};

} // namespace vorn::platform
