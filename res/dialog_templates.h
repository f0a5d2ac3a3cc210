#pragma once
// The program's five dialog templates as data: for each, the caption, client
// size and font, and every control with its identifier, kind, caption,
// rectangle and styles. Positions and sizes are dialog units (a quarter of the
// font's average character width across, an eighth of its height down).
//
//   template table -> platform layer builds the widgets -> dialog binds its
//   members to the controls by identifier and radio group
//
// Controls appear in template order. That order is the tab order (only
// controls marked TabStop take part) and the order of every radio group: a
// group starts at a radio button marked Group and runs up to the next button
// marked Group or the next control that is not a radio button; a button's
// index in its group is the value it selects.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::res {

// Controls without an identifier of their own (labels, group boxes, headings).
inline constexpr int kNoId = -1;

enum class ControlKind : std::uint8_t {
    Text,        // static text
    GroupBox,    // frame with a caption
    Frame,       // plain frame, used only for its position
    Bitmap,      // static showing bitmap m_nImage at the bitmap's own size
    Icon,        // static showing icon group m_nImage
    Edit,        // text field
    PushButton,  // push button
    RadioButton, // automatic radio button
    CheckBox,    // automatic check box
    ListView,    // report-style list view
    UpDown,      // up-down arrows that drive a neighbouring edit
};

// Control styles; any combination.
enum class Style : std::uint32_t {
    None = 0,
    Group = 1u << 0,      // starts a radio group (and a keyboard group)
    TabStop = 1u << 1,    // reached by the Tab key
    Border = 1u << 2,     // thin sunken border
    ReadOnly = 1u << 3,   // edit: text can be selected but not changed
    Hidden = 1u << 4,     // not shown
    Disabled = 1u << 5,   // starts disabled
    OwnerDraw = 1u << 6,  // push button drawn by its dialog
    Default = 1u << 7,    // default push button (Enter)
    MultiLine = 1u << 8,  // edit with several lines that wrap at the box's width
    WantReturn = 1u << 9, // multi-line edit: Enter starts a new line
    VScroll = 1u << 10,   // vertical scroll bar
    NoScroll = 1u << 11,  // edit takes only the text that fits its box (no scrolling)
    NoPrefix = 1u << 12,  // "&" is shown as it is, not as an underline
    Center = 1u << 13,    // caption centred
    // Up-down control:
    AutoBuddy = 1u << 14,   // attaches itself to the control before it in template order
    AlignRight = 1u << 15,  // sits inside the right edge of that control
    SetBuddyInt = 1u << 16, // writes its position into that control as a decimal number
    ArrowKeys = 1u << 17,   // answers the up and down arrow keys
};

constexpr Style operator|(Style a, Style b) {
    return static_cast<Style>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// True when every flag of `flags` is set in `styles`.
constexpr bool Has(Style styles, Style flags) {
    return (static_cast<std::uint32_t>(styles) & static_cast<std::uint32_t>(flags)) ==
           static_cast<std::uint32_t>(flags);
}

// Window styles of a dialog.
enum class DialogStyle : std::uint32_t {
    None = 0,
    Popup = 1u << 0,
    Caption = 1u << 1,
    SystemMenu = 1u << 2,
    MinimizeBox = 1u << 3,
    ModalFrame = 1u << 4,
    Visible = 1u << 5,
    AppWindow = 1u << 6, // own taskbar button
};

constexpr DialogStyle operator|(DialogStyle a, DialogStyle b) {
    return static_cast<DialogStyle>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool Has(DialogStyle styles, DialogStyle flags) {
    return (static_cast<std::uint32_t>(styles) & static_cast<std::uint32_t>(flags)) ==
           static_cast<std::uint32_t>(flags);
}

// A rectangle in dialog units: top-left corner and size.
struct DialogRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;

    friend constexpr bool operator==(const DialogRect&, const DialogRect&) = default;
};

struct DialogControl {
    int m_nId = kNoId;
    ControlKind m_kind = ControlKind::Text;
    std::string_view m_strCaption; // UTF-8, English; "&" marks the mnemonic unless NoPrefix
    DialogRect m_rect;
    Style m_style = Style::None;
    int m_nImage = 0; // the bitmap or icon resource of a Bitmap or Icon control
};

struct DialogTemplate {
    int m_nId = 0;
    std::string_view m_strCaption;
    int m_nWidth = 0; // client area, dialog units
    int m_nHeight = 0;
    std::string_view m_strFontFace;
    int m_nFontPoints = 0;
    DialogStyle m_style = DialogStyle::None;
    std::span<const DialogControl> m_controls;
    // The translation context of the caption and the control texts, which
    // the table marks with QT_TRANSLATE_NOOP and the dialog translates.
    const char* m_strContext = "";
};

// The template with this number, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

// All five templates, in number order.
std::span<const DialogTemplate> DialogTemplates();

// The control with this identifier, or nullptr (also for kNoId).
const DialogControl* FindControl(const DialogTemplate& dialog, int id);

// The identifiers of the radio group that starts at `firstId`, in index
// order; empty when `firstId` is not a radio button that starts a group.
std::vector<int> RadioGroup(const DialogTemplate& dialog, int firstId);

// A caption as the user reads it: each "&" that marks the next character as
// the mnemonic taken out ("&&" reads as one "&").
std::string StripMnemonic(std::string_view caption);

} // namespace vorn::res
