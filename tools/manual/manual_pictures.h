#pragma once
// The manual's pictures, made while the build runs from the program's own
// code: the calculator window with the worked example typed in, and the
// report page that it prints. Both need a QApplication; the window is shown
// on whatever platform it runs on (the build uses the offscreen one).

#include <ctime>

#include <QImage>

namespace vorn::manual {

// The expanded calculator window after the worked example has been typed
// into it, at twice the window's size, with numbered markers on its parts.
// A null image when the window showed a message on the way.
QImage WindowPicture();

// The printed report of the worked example as a Letter page, dated `when`,
// at 150 dots an inch, with a thin edge around the paper.
QImage ReportPicture(std::time_t when);

} // namespace vorn::manual
