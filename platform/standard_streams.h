#pragma once
// The program's answers on the command line go out byte for byte as it
// writes them, on every system: Windows' C library would otherwise turn
// each line feed into CR LF, and a CSV record that ends in CR LF into
// CR CR LF. Nothing to do elsewhere (standard_streams_posix.cpp,
// standard_streams_windows.cpp).

namespace vorn::platform {

// Called once, before anything is written or read.
void UseBinaryStandardStreams();

} // namespace vorn::platform
