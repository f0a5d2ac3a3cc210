#pragma once
// The program's answers on the command line go out byte for byte as it
// writes them, on every system: Windows' C library would otherwise turn
// each line feed into CR LF, and a CSV record that ends in CR LF into
// CR CR LF. A Windows console shows them as the UTF-8 they are while the
// command line runs, and gets its own code page back at the end. Nothing
// to do elsewhere (standard_streams_posix.cpp, standard_streams_windows.cpp).

namespace vorn::os {

// Called once, before anything is written or read.
void UseBinaryStandardStreams();

// While it lives, the console (if any) shows UTF-8.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned m_nSavedPage = 0; // the console's own code page; 0 for none
};

} // namespace vorn::os
