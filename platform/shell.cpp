/*
 * Checks a path or an address, turns it into a URL and passes it to Open, which asks the hook if
 * one is set and the desktop otherwise. The hook lives in one static slot that starts empty, and
 * setting an empty hook brings the desktop back.
 */
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace vorn::platform {

namespace {
OpenHook& OpenHookSlot() {
    static OpenHook hook;
    return hook;
}

int Open(const QUrl& url) {
    if (!url.isValid())
        return kShellFailed;
    const bool opened = OpenHookSlot() ? OpenHookSlot()(url) : QDesktopServices::openUrl(url);
    return opened ? kShellOk : kShellFailed;
}
} // namespace

void SetOpenHook(OpenHook hook) {
    OpenHookSlot() = std::move(hook);
}

int ShellOpenDocument(const QString& path) {
    if (path.isEmpty() || path.size() > kMaxShellPath || !QFileInfo(path).isFile())
        return kShellFailed;
    return Open(QUrl::fromLocalFile(path));
}

int ShellOpenAddress(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > kMaxShellAddress)
        return kShellFailed;
    // Strict mode makes a malformed address invalid instead of repairing it, and Open refuses an
    // invalid URL.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        scheme != QLatin1String("mailto"))
        return kShellFailed;
    return Open(url);
}

QString ProgramFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace vorn::platform
