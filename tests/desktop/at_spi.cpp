/*
 * Runs a private dbus-daemon and walks the accessible tree that a process offers on the
 * accessibility bus reached through it. Start launches the daemon and keeps the address it prints,
 * which Environment and NamesOf both rely on, so Start has to succeed first. NamesOf asks the
 * session bus for the accessibility bus's address, connects there, finds the process's connections
 * by pid and gathers names depth first. Each query goes through Call, which blocks and turns an
 * error into nullopt, so an early look can simply be repeated.
 */
#include "at_spi.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

#include "x_display.h"

namespace vorn::desktop {
namespace {

const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// The first value a method answers with; nullopt for an error or no answer.
std::optional<QVariant> Call(const QDBusConnection& bus, const QString& service,
                             const QString& path, const QString& interface, const QString& method,
                             const QVariantList& args = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(args);
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    // A reply without arguments counts as no answer too, which keeps first() below from reading an
    // empty list.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().first();
}

// A method of the bus itself.
std::optional<QVariant> AskTheBus(const QDBusConnection& bus, const QString& method,
                                  const QVariantList& args = {}) {
    const QString daemon = QStringLiteral("org.freedesktop.DBus");
    return Call(bus, daemon, QStringLiteral("/org/freedesktop/DBus"), daemon, method, args);
}

// An object's accessible name, as the property a screen reader reads.
QString Name(const QDBusConnection& bus, const QString& service, const QString& path) {
    const std::optional<QVariant> name =
        Call(bus, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
    // Properties.Get wraps its result in a D-Bus variant, so the text is two layers deep. A failed
    // call gives an empty string.
    return name ? qvariant_cast<QDBusVariant>(*name).variant().toString() : QString();
}

// The (service, path) pairs of an object's children.
std::vector<std::pair<QString, QString>> Children(const QDBusConnection& bus,
                                                  const QString& service, const QString& path) {
    std::vector<std::pair<QString, QString>> children;
    const std::optional<QVariant> reply =
        Call(bus, service, path, kAccessible, QStringLiteral("GetChildren"));
    if (!reply)
        return children;
    const QDBusArgument list = qvariant_cast<QDBusArgument>(*reply);
    list.beginArray();
    while (!list.atEnd()) {
        QString child;
        QDBusObjectPath childPath;
        list.beginStructure();
        // A child comes with its own service name, which may differ from its parent's, so the walk
        // continues with that one.
        list >> child >> childPath;
        list.endStructure();
        children.emplace_back(child, childPath.path());
    }
    list.endArray();
    return children;
}

// Adds the object's own name before its children's. An object that fails to answer still adds one
// entry, an empty string.
void CollectNames(const QDBusConnection& bus, const QString& service, const QString& path,
                  QStringList& names, int depth) {
    names << Name(bus, service, path);
    // Bounds the recursion should the tree refer back to itself: an object at depth 33 is still
    // named, but its children are not visited.
    if (depth > 32)
        return;
    for (const auto& [child, childPath] : Children(bus, service, path))
        CollectNames(bus, child, childPath, names, depth + 1);
}

// A connection of its own for each look, closed after it: Qt keeps a
// connection by its name, and would hand a later bus the earlier one.
class Connection {
public:
    explicit Connection(const QString& address)
        : m_strName(QStringLiteral("vorn-tests-%1").arg(++s_nCount)),
          m_bus(QDBusConnection::connectToBus(address, m_strName)) {}
    ~Connection() { QDBusConnection::disconnectFromBus(m_strName); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    const QDBusConnection& Bus() const { return m_bus; }

private:
    static inline int s_nCount = 0;
    // Must stay declared before m_bus: members are initialised in this order, and connectToBus
    // reads the name.
    QString m_strName;
    QDBusConnection m_bus;
};

} // namespace

AccessibilityBus::~AccessibilityBus() {
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

std::optional<QString> AccessibilityBus::Start(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    // Services the daemon starts inherit its environment, so they don't get the user's own runtime
    // directory either.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("DISPLAY"), Display());
    m_daemon.setProcessEnvironment(env);
    // Without forking, the daemon stays the process that m_daemon watches and the destructor
    // kills; its address arrives on standard output.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(static_cast<int>(kStartBound.count())))
        return QStringLiteral("dbus-daemon could not be started: ") + m_daemon.errorString();
    // An early exit ends the wait as well, so the line is checked once more to tell an address
    // from a daemon that died silently.
    if (!WaitUntil(
            [&] { return m_daemon.canReadLine() || m_daemon.state() == QProcess::NotRunning; },
            kStartBound) ||
        !m_daemon.canReadLine())
        return QStringLiteral("dbus-daemon said no address");
    m_strAddress = QString::fromUtf8(m_daemon.readLine()).trimmed();
    return std::nullopt;
}

QProcessEnvironment AccessibilityBus::Environment() const {
    QProcessEnvironment env;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_strAddress);
    // Offered whatever the desktop's setting says, as a screen reader
    // being on would make it.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return env;
}

std::optional<QStringList> AccessibilityBus::NamesOf(qint64 pid) const {
    const Connection sessionBus(m_strAddress);
    const QDBusConnection& session = sessionBus.Bus();
    const std::optional<QVariant> address =
        Call(session, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
             QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    if (!address)
        return std::nullopt;
    const Connection a11yBus(address->toString());
    const QDBusConnection& a11y = a11yBus.Bus();
    const std::optional<QVariant> names = AskTheBus(a11y, QStringLiteral("ListNames"));
    if (!names)
        return std::nullopt;
    for (const QString& name : names->toStringList()) {
        // Well-known names belong to connections already listed under a unique ":" name, so
        // skipping them avoids asking twice.
        if (!name.startsWith(u':'))
            continue;
        const std::optional<QVariant> owner =
            AskTheBus(a11y, QStringLiteral("GetConnectionUnixProcessID"), {name});
        // A connection may vanish after ListNames; its error reply just moves the search on.
        if (!owner || owner->toLongLong() != pid)
            continue;
        QStringList found;
        CollectNames(a11y, name, kRootPath, found, 0);
        // The root always adds one entry, even when it doesn't answer, so a single entry means no
        // children were found; another connection of the same process may still have the tree.
        if (found.size() > 1)
            return found;
    }
    return std::nullopt;
}

} // namespace vorn::desktop
