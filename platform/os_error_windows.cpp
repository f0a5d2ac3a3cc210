#include "platform/os_error.h"

#include <windows.h>

namespace vorn::platform {

QString ErrorText(const std::error_code& error) {
    if (error.category() != std::system_category())
        return QString::fromStdString(error.message());
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error.value()), 0, reinterpret_cast<wchar_t*>(&text), 0,
        nullptr);
    QString message = length ? QString::fromWCharArray(text, static_cast<qsizetype>(length))
                             : QString::fromStdString(error.message());
    ::LocalFree(text);
    // The system's texts are sentences ending in a line break; the program's
    // messages put the reason into a sentence of their own.
    message = message.trimmed();
    if (message.endsWith(QLatin1Char('.')))
        message.chop(1);
    return message;
}

} // namespace vorn::platform
