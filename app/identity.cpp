#include "app/identity.h"

#include <string_view>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include "app/build_info.h"
#include "platform/message_box.h"
#include "res/maker.h"

namespace vorn::app {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(QString::fromLatin1(platform::kApplicationTitle));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QCoreApplication::setOrganizationName(FromView(maker::kName));
    QCoreApplication::setOrganizationDomain(FromView(maker::kDomain));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

} // namespace vorn::app
