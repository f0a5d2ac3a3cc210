#pragma once
// Who the program is, told to Qt once, before the application object is
// made: the name "Vorn" (the caption of its message boxes), the version, the
// maker as organisation with its domain, and the desktop identity
// ("example.halvern.Vorn"), by which a desktop ties the window to its menu
// entry and icon. None of them moves the settings file: its place is built
// from the configuration folder, "Halvern" and "Vorn.ini" alone.

namespace vorn::app {

void SetApplicationIdentity();

} // namespace vorn::app
