#pragma once
// `vorn --find-manual`: the manual found the way the "Help" button finds it,
// from the folder the program runs in, and printed instead of opened. It
// checks that an installed tree is whole, with no viewer started and no
// settings file read or written.
//
//   window on no settings file -> Help pressed -> the desktop's opener and
//   the message box taken over -> the path on standard output (status 0),
//   or the message on standard error (status 1)

#include <QString>

namespace vorn {
class CVornDlg;
}

namespace vorn::app {

struct HelpOutcome {
    QString m_strOpened;  // the local file Help handed to the desktop; empty if none
    QString m_strMessage; // the message Help showed instead; empty if none
};

// Presses the window's Help button while the desktop's opener and the
// message boxes are taken over, and gives back what would have been opened
// or said. Leaves no hook set.
HelpOutcome PressHelp(CVornDlg& dialog);

// Starts the window, on no settings file, presses Help and prints the
// outcome. Needs the application object.
int PrintManualPath();

} // namespace vorn::app
