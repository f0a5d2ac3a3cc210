#include "app/display_guard.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "cli/exit_status.h"
#include "language/translate.h"
#include "system/standard_streams.h"

namespace vorn::app {

std::string NoDisplayLine() {
    //: Said on the terminal when the window is asked for and no display can be opened.
    return "vorn: " +
           std::string(language::Tr("Start", "found no display for the calculator window; "
                                             "'vorn --help' shows what works without one")) +
           "\n";
}

namespace {

// A message held back, with copies of the texts its context points to.
struct Held {
    QtMsgType m_type;
    std::string m_strFile;
    int m_nLine;
    std::string m_strFunction;
    std::string m_strCategory;
    QString m_strMessage;
};

std::vector<Held>& HeldMessages() {
    static std::vector<Held> held;
    return held;
}

QtMessageHandler g_previous = nullptr;

std::string Copy(const char* text) {
    return text ? std::string(text) : std::string();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // Qt could not make its platform: no display, no usable plugin.
        os::WriteText(stderr, NoDisplayLine());
        std::_Exit(cli::kExitNoDisplay);
    }
    HeldMessages().push_back({type, Copy(context.file), context.line, Copy(context.function),
                              Copy(context.category), message});
}

} // namespace

DisplayGuard::DisplayGuard() {
    g_previous = qInstallMessageHandler(Hold);
}

DisplayGuard::~DisplayGuard() {
    Release();
}

void DisplayGuard::Release() {
    if (m_bReleased)
        return;
    m_bReleased = true;
    qInstallMessageHandler(g_previous);
    for (const Held& h : HeldMessages()) {
        const QMessageLogContext context(
            h.m_strFile.empty() ? nullptr : h.m_strFile.c_str(), h.m_nLine,
            h.m_strFunction.empty() ? nullptr : h.m_strFunction.c_str(),
            h.m_strCategory.empty() ? nullptr : h.m_strCategory.c_str());
        qt_message_output(h.m_type, context, h.m_strMessage);
    }
    HeldMessages().clear();
}

} // namespace vorn::app
