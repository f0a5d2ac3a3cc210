#pragma once
// The report of one calculation as Print makes it, for the calculator's
// --report: drawn with Qt into a PDF file of its own and read back whole.
// The window program gives it to cli::Run (Streams::m_drawReport); the
// command-line program, which has no Qt, hands --report over to that
// program. Needs a QGuiApplication (the offscreen platform will do).

#include "cli/run.h"

namespace vorn {
class CCalcState;
}

namespace vorn::cli {

DrawnReport DrawReportPdf(const CCalcState& state, bool estimate);

} // namespace vorn::cli
