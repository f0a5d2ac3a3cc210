#pragma once
// Handing a document or an address to the desktop, which opens it with the
// user's viewer or browser. Nothing goes through a command shell.
//
// Results follow the convention the program's checks are written against: a
// value above 32 means the desktop took the request, 32 or less that it
// could not.

#include <functional>

#include <QString>
#include <QUrl>

namespace vorn::platform {

inline constexpr int kShellOk = 42;
inline constexpr int kShellFailed = 2; // not found, refused, or no handler

// The longest document path and address that are handed on.
inline constexpr int kMaxShellPath = 254;
inline constexpr int kMaxShellAddress = 259;

// Opens a local document by path.
int ShellOpenDocument(const QString& path);

// Opens a web or mail address. Only http, https and mailto addresses are
// passed on: an address comes from a file the user can edit, and must not
// become a way to start a local program.
int ShellOpenAddress(const QString& address);

// The folder of the running program, with a trailing separator.
QString ProgramFolder();

// While a hook is set, the requests go to it instead of the desktop; it
// answers whether the desktop would have opened the URL.
using OpenHook = std::function<bool(const QUrl& url)>;
void SetOpenHook(OpenHook hook);

} // namespace vorn::platform
