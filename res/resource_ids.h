#pragma once
// The numbers of the program's resources. The window, printing and skin code
// name their templates, bitmaps, cursors, icon and strings by these numbers;
// the numbers themselves are fixed (settings, menus and message maps use them).

namespace vorn::res {

// Dialog templates.
inline constexpr int kIddAbout = 100;
inline constexpr int kIddVornDialog = 102;
inline constexpr int kIddLicense = 146;
inline constexpr int kIddPrecision = 148;
inline constexpr int kIddTitleNotes = 188;

// Strings.
inline constexpr int kIdsAboutBox = 101;  // "&About Vorne..."
inline constexpr int kIdsLicense = 102;   // "&License..."
inline constexpr int kIdsMoreLess = 1060; // "open" caption, line feed, "close" caption

// Icon group and cursors.
inline constexpr int kIdiVorn = 128;
inline constexpr int kIdcArrow = 138;
inline constexpr int kIdcHand = 145;

// Bitmaps of the printed report.
inline constexpr int kBmpMakerLogo = 151;
inline constexpr int kBmpWebAddress = 153;
inline constexpr int kBmpBanner = 197;
inline constexpr int kBmpBadge = 199;

// Bitmaps of the estimate list's header.
inline constexpr int kBmpHeaderEnd = 158;
inline constexpr int kBmpHeaderFill = 159;
inline constexpr int kBmpHeaderStart = 160;

// Bitmaps of the horizontal scroll bar.
inline constexpr int kBmpHorzLeftArrow = 161;
inline constexpr int kBmpHorzRightArrow = 162;
inline constexpr int kBmpHorzTrack = 163;
inline constexpr int kBmpHorzThumb = 164;

// Bitmaps of the vertical scroll bar.
inline constexpr int kBmpVertBottomCorner = 165;
inline constexpr int kBmpVertDownArrow = 166;
inline constexpr int kBmpVertTrack = 167;
inline constexpr int kBmpVertThumb = 168;
inline constexpr int kBmpVertTopCap = 169;
inline constexpr int kBmpVertUpArrow = 170;

// Bitmaps of the calculator window: headings and the logo.
inline constexpr int kBmpKnownValues = 173;
inline constexpr int kBmpVornCalculation = 174;
inline constexpr int kBmpSpeedUnits = 175;
inline constexpr int kBmpTorqueUnits = 176;
inline constexpr int kBmpPowerUnits = 178;
inline constexpr int kBmpAnnualOperatingCost = 190;
inline constexpr int kBmpElectricalInput = 191;
inline constexpr int kBmpLogo = 194;
inline constexpr int kBmpLogoHover = 195;

} // namespace vorn::res
