#pragma once
// The file version that Windows shows for a program or a DLL (Properties,
// Details: "File version"), read on Linux from the fixed part of the
// file's version resource, so that the round trip can say which Qt the
// installer laid out.

#include <optional>

#include <QByteArray>
#include <QString>

namespace vorn::wine {

// "6.8.2.0" for a file whose version resource says 6,8,2,0; nothing for a
// file without one, or with one cut short.
std::optional<QString> FileVersion(const QByteArray& image);

} // namespace vorn::wine
