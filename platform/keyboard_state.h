#pragma once
// Whether Alt or Enter is held down at this moment. Qt reports the modifiers
// itself; Enter is followed by an application-wide event filter, installed
// once by InstallKeyboardState.

namespace vorn::platform {

void InstallKeyboardState();

bool IsAltDown();
bool IsEnterDown();

} // namespace vorn::platform
