#pragma once
// Lookup of the program's resources by number: bitmaps, cursors, the icon
// and the string table. The dialog templates are in dialog_templates.h, the
// maker's contact data in maker.h, the numbers in resource_ids.h.
//
//   tools/ draws every bitmap and icon at build time -> 24-bit bitmap files
//   and the icon's raw pixels -> embedded with Qt's resource system
//   (uncompressed; the report's pictures in other languages than English
//   compressed) -> Bitmap(id) gives the packed bitmap to the report's bitmap
//   class, BitmapImage(id) and BitmapPixmap(id) give pictures to the
//   widgets, Icon(id) the window's icon.
//
// The pictures with words (Words::Translated in the catalogue) are drawn in
// English and in every language the program speaks; the lookup hands out
// those of the picture language (SetPictureLanguage), and the English ones
// where that language has none.
//
// Like a program's linked-in resources, the data lives for the whole
// process: the bytes behind Bitmap(id) stay valid and unchanged after the
// call, so a bitmap object may point into them without owning them.

#include <string_view>

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>

namespace vorn::res {

// Makes the bitmaps with words come in `language` ("de", "pt_BR", ...) from
// now on; "en", an empty code or a language without pictures gives the
// English ones. The translations' installer calls it. What was handed out
// before stays valid, in the language it was made in.
void SetPictureLanguage(std::string_view language);

// The packed device-independent bitmap of bitmap `id`: the 40-byte
// information header, the colour table (none at 24 bits) and the pixels, i.e.
// a bitmap file without its 14-byte file header. Empty for an unknown id.
QByteArray Bitmap(int id);

// Bitmap `id` as a picture; a null image for an unknown id.
QImage BitmapImage(int id);

// The width and height of bitmap `id`, read from its header without
// decoding it; empty for an unknown id.
QSize BitmapSize(int id);

// The same as a pixmap (needs a running QGuiApplication).
QPixmap BitmapPixmap(int id);

struct CursorShape {
    QImage m_image; // 32 x 32, black, white and transparent
    QPoint m_hotSpot;
};

// The picture and hot spot of cursor `id`; a null image for an unknown id.
CursorShape CursorImage(int id);

// Cursor `id` (needs a running QGuiApplication); the platform's arrow for an
// unknown id.
QCursor Cursor(int id);

// Icon `id` at one of the sizes of kIconSizes; a null image otherwise.
QImage IconImage(int id, int size);

// Icon `id` with all its sizes; an empty icon for an unknown id.
QIcon Icon(int id);

// The largest size a window hands to the window system.
inline constexpr int kLargestWindowIcon = 64;

// Icon `id` as a window carries it: the sizes a title bar, a task bar and a
// window switcher draw, up to kLargestWindowIcon. The larger sizes are the
// desktop's, from the installed icon files (and the Windows program's
// embedded icon), so every window does not send them to the window system
// as it opens.
QIcon WindowIcon(int id);

// String `id` of the string table (UTF-8); empty when there is none.
std::string_view StringResource(int id);

} // namespace vorn::res
