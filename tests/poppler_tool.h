#pragma once
// A PDF as a reader's tools see it: poppler's command-line programs
// (pdftotext, pdfinfo, pdffonts, pdftoppm, pdftohtml), installed with
// poppler-utils.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace vorn::test {

struct ToolOutput {
    QByteArray m_out;
    QByteArray m_err;
};

// The output of one of poppler's tools; fails the test when it cannot run.
inline ToolOutput RunTool(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " not found: install poppler-utils";
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return {process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace vorn::test
