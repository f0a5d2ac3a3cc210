#include "platform/translations.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "language/translate.h"
#include "res/resources.h"
#include "translations/compiled_translations.h"

namespace vorn::platform {
namespace {

struct Installed {
    QString m_language = QStringLiteral("en");
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

// language::Tr for the code without Qt, through the installed translators.
// The UTF-8 of each translation is kept for the rest of the process, as Tr
// promises, under the language it was made in.
std::string_view TranslateThroughQt(std::string_view context, std::string_view text) {
    static std::mutex mutex;
    static std::map<std::tuple<QString, std::string, std::string>, std::string> kept;
    std::tuple<QString, std::string, std::string> key(Current().m_language, context, text);
    const std::lock_guard lock(mutex);
    if (const auto it = kept.find(key); it != kept.end())
        return it->second;
    const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QString found =
        QCoreApplication::translate(std::get<1>(key).c_str(), std::get<2>(key).c_str());
    std::string utf8 = found == source ? std::string() : found.toStdString();
    return kept.emplace(std::move(key), std::move(utf8)).first->second;
}

void Remove(Installed& installed) {
    for (auto* translator : {&installed.m_own, &installed.m_qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    installed.m_language = QStringLiteral("en");
    language::SetTranslator(nullptr);
    res::SetPictureLanguage("en");
}

} // namespace

bool InstallTranslations(std::string_view language) {
    Installed& installed = Current();
    Remove(installed);
    if (language.empty() || language == "en")
        return true;
    const auto compiled = translations::Compiled(language);
    if (compiled.empty())
        return false;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(compiled.data(), static_cast<int>(compiled.size())))
        return false;
    const QString code =
        QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    // Qt's dialogs and buttons; without Qt's file they stay English, and the
    // program's own texts are translated all the same.
    // The Windows program carries Qt's file in a folder beside it; on Linux
    // it is the system's Qt's.
    auto qt = std::make_unique<QTranslator>();
    for (const QString& folder :
         {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (qt->load(QStringLiteral("qtbase_") + code, folder)) {
            QCoreApplication::installTranslator(qt.get());
            installed.m_qt = std::move(qt);
            break;
        }
    }
    QCoreApplication::installTranslator(own.get());
    installed.m_own = std::move(own);
    installed.m_language = code;
    language::SetTranslator(&TranslateThroughQt);
    // The headings and logos with words, and the report's pictures.
    res::SetPictureLanguage(language);
    return true;
}

QString InstalledLanguage() {
    return Current().m_language;
}

} // namespace vorn::platform
