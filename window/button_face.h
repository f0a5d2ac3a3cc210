#pragma once
// The flat look of every owner-drawn push button: a light face with a raised
// edge, sunken while the button is held down, and the caption centred with
// its mnemonic underlined. Focus and disabled states look like normal ones.

#include <QPushButton>

#include "platform/dialog.h"
#include "res/dialog_templates.h"

class QPainter;

namespace vorn {

void DrawButtonFace(QPainter& dc, const QRect& rect, bool pressed, const QString& caption);

class COwnerDrawButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The button for an owner-drawn push button of the dialog's template,
    // with its caption translated, or nullptr for any other control.
    static COwnerDrawButton* ForControl(const res::DialogControl& control,
                                        platform::CDialog* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vorn
