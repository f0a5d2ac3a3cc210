/*
 * Switches stdin, stdout and stderr to binary mode, so line ends pass through unchanged.
 */
#include "platform/standard_streams.h"

#include <cstdio>
#include <initializer_list>

#include <fcntl.h>
#include <io.h>

namespace vorn::platform {

void UseBinaryStandardStreams() {
    for (std::FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
}

} // namespace vorn::platform
