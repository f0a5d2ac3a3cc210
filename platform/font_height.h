#pragma once
// Font heights as the program's fonts are requested: by the height of the
// character cell, the ascent plus the descent that the font file gives for
// its whole character set (the "win" metrics of its OS/2 table). Toolkits
// that size a font by its em, or measure it by its typographic metrics, make
// the same request come out a fifth larger or a few pixels shorter.

#include <QFont>

namespace vorn::platform {

// The font's cell height in pixels, each of ascent and descent rounded at
// the font's pixel size; 0 when the font file does not tell.
int CellHeight(const QFont& font);

// The font with its size set so that its cell is `cell` pixels high. A face
// whose file does not tell its metrics gets an em of `cell` pixels.
QFont FontOfCellHeight(QFont font, int cell);

} // namespace vorn::platform
