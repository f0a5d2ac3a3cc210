#pragma once
// The manual's outline as poppler's pdftohtml reports it.

#include <vector>

#include <QString>

#include "tests/poppler_tool.h"

namespace vorn::manual::test {

using vorn::test::RunTool;
using vorn::test::ToolOutput;

// One entry of a PDF's outline, as pdftohtml reports it.
struct OutlineItem {
    QString m_strTitle;
    int m_nPage = 0;  // from 1
    int m_nDepth = 0; // 0 at the top
};

// The outline of the PDF at `path`, in document order.
std::vector<OutlineItem> ReadOutline(const QString& path);

} // namespace vorn::manual::test
