#pragma once
// What a screen reader reads of the program on Linux: a session bus of the
// tests' own, on which the accessibility bus (AT-SPI) starts when the
// program asks for it, and the names of every accessible object the
// program offers there, read as a screen reader reads them.
//
//   AccessibilityBus bus; bus.Start(home); session.SetEnvironment(bus.Environment());
//   session.Start(); bus.NamesOf(session.ProcessId())

#include <optional>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vorn::desktop {

class AccessibilityBus {
public:
    ~AccessibilityBus();
    // Starts the session bus with `home` as its user's home; on failure,
    // the reason for the user.
    std::optional<QString> Start(const QString& home);
    // What a program needs to offer itself to screen readers on this bus.
    QProcessEnvironment Environment() const;
    // The names of every object of the process's accessible tree, from its
    // application down, in the tree's order; nullopt while the process has
    // not offered itself.
    std::optional<QStringList> NamesOf(qint64 pid) const;

private:
    QProcess m_daemon;
    QString m_strAddress;
};

} // namespace vorn::desktop
