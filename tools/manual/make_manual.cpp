// The build-time program that writes the user manual:
//
//   vorn_make_manual --out "Vorn Manual.pdf" --version 1.6.1
//                    [--pictures DIR] CHAPTER.md...
//
// It reads the chapters in the order given, puts in the figures the core
// computes ({{key}}, manual_figures.h) and the answers of the command line's
// examples (manual_commands.h), makes the pictures of the window and
// the report with the program's own code, and lays the whole out as a PDF.
// With --pictures it also leaves the two pictures there as PNG files. The
// date printed on the report picture is SOURCE_DATE_EPOCH when that is set,
// so that a rebuild of the same sources gives the same pictures.
//
// The window is drawn on Qt's offscreen platform unless another is asked
// for, so the build needs no display.

#include <cstdio>
#include <ctime>
#include <map>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "res/dialog_templates.h"
#include "res/maker.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "tools/manual/manual_commands.h"
#include "tools/manual/manual_figures.h"
#include "tools/manual/manual_pdf.h"
#include "tools/manual/manual_pictures.h"
#include "tools/manual/manual_source.h"

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "vorn_make_manual: %s\n", qPrintable(message));
    return 1;
}

std::time_t ReportDate() {
    bool ok = false;
    const qlonglong epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    return ok ? static_cast<std::time_t>(epoch) : std::time(nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's picture is drawn at twice its size, so that its text stays
    // sharp when the page is printed or zoomed.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    // Nothing the window does here may touch the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QElapsedTimer clock;
    clock.start();

    QString out;
    QString version;
    QString pictures;
    QStringList chapters;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--out") && hasValue)
            out = args[++i];
        else if (a == QLatin1String("--version") && hasValue)
            version = args[++i];
        else if (a == QLatin1String("--pictures") && hasValue)
            pictures = args[++i];
        else if (a.startsWith(QLatin1String("--")))
            return Fail(QStringLiteral("unknown option ") + a);
        else
            chapters << a;
    }
    if (out.isEmpty() || version.isEmpty() || chapters.isEmpty())
        return Fail(QStringLiteral(
            "usage: vorn_make_manual --out FILE --version X.Y.Z [--pictures DIR] CHAPTER.md..."));

    vorn::manual::FigureMap figures = vorn::manual::Figures();
    figures.merge(vorn::manual::CommandFigures());
    QString markdown;
    for (const QString& chapter : chapters) {
        QFile file(chapter);
        if (!file.open(QIODevice::ReadOnly))
            return Fail(QStringLiteral("cannot read ") + chapter);
        const vorn::manual::Expansion text =
            vorn::manual::ExpandFigures(file.readAll().toStdString(), figures);
        if (!text.m_unknownKeys.empty())
            return Fail(chapter + QStringLiteral(": no figure named {{") +
                        QString::fromStdString(text.m_unknownKeys.front()) + QStringLiteral("}}"));
        markdown += QString::fromStdString(text.m_strText) + QStringLiteral("\n\n");
    }

    std::map<QString, QImage> images;
    images[QStringLiteral("window.png")] = vorn::manual::WindowPicture();
    images[QStringLiteral("report.png")] = vorn::manual::ReportPicture(ReportDate());
    for (const auto& [name, image] : images)
        if (image.isNull())
            return Fail(QStringLiteral("the picture ") + name +
                        QStringLiteral(" could not be made"));
    if (!pictures.isEmpty()) {
        QDir().mkpath(pictures);
        for (const auto& [name, image] : images)
            if (!image.save(QDir(pictures).filePath(name)))
                return Fail(QStringLiteral("cannot write ") + QDir(pictures).filePath(name));
    }

    vorn::manual::ManualInfo info;
    const std::string_view caption =
        vorn::res::FindDialogTemplate(vorn::res::kIddVornDialog)->m_strCaption;
    info.m_strProduct = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    info.m_strTitle = QStringLiteral("User Manual");
    info.m_strVersion = version;
    info.m_strTagLine =
        QStringLiteral("Speed, torque and power of an electric motor, and the input it draws");
    info.m_strMaker = QString::fromUtf8(vorn::maker::kName.data()) + QStringLiteral(" \u00b7 ") +
                      QString::fromUtf8(vorn::maker::kWebHost.data());
    info.m_icon = vorn::res::Icon(vorn::res::kIdiVorn).pixmap(512).toImage();

    QDir().mkpath(QFileInfo(out).absolutePath());
    const vorn::manual::ManualResult result =
        vorn::manual::WriteManualPdf(out, markdown, images, info);
    if (!result.m_strError.isEmpty())
        return Fail(result.m_strError);
    std::printf("%s: %d pages, %zu headings, %lld ms\n", qPrintable(out), result.m_nPages,
                result.m_headings.size(), static_cast<long long>(clock.elapsed()));
    return 0;
}
