/*
 * Registers the program's names, version and desktop identity as Qt's process-wide application
 * properties. The setters are static and need no application object, so main can call this before
 * it makes one.
 */
#include "app/identity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include "app/build_info.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "res/maker.h"

namespace vorn::app {

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(QString::fromLatin1(platform::kApplicationTitle));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QCoreApplication::setOrganizationName(platform::ToQString(maker::kName));
    QCoreApplication::setOrganizationDomain(platform::ToQString(maker::kDomain));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

} // namespace vorn::app
