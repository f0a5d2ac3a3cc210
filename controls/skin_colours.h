#pragma once
// The skin grey: the ground of the calculator window, the Title and Notes
// dialog, the estimate list and its header.

#include <QColor>

namespace vorn {

inline const QColor kSkinGrey{218, 218, 218};

} // namespace vorn
