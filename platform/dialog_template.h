// Dialog layouts as data: what a window holds, where, in dialog units.
//
// Offers:
//   - DialogTemplate / ControlTemplate: a dialog's caption, size, font, styles and controls
//   - the style bits that the platform layer reads (given by their original values): tab
//     stop, border, a dialog's own vertical scroll bar, multi-line edits, static alignment,
//     the default push button, a list view's single selection, the caption's OK button
//   - DialogBaseUnits, DialogUnitsToPixels: dialog units to pixels from the dialog font's metrics
// Does not offer: extended styles other than the caption's OK button, or any style not listed.
#pragma once

#include <cstdint>
#include <span>

#include <QRect>
#include <QSize>

class QFont;

inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
// An edit without ES_MULTILINE is one line that scrolls sideways; with it, a wrapped field.
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t SS_LEFT = 0x0000;
inline constexpr std::uint32_t SS_CENTER = 0x0001;
inline constexpr std::uint32_t SS_RIGHT = 0x0002;
inline constexpr std::uint32_t SS_TYPE_MASK = 0x001F;
inline constexpr std::uint32_t LVS_REPORT = 0x0001;
inline constexpr std::uint32_t LVS_SINGLESEL = 0x0004;
// A static text too long for its control ends in "…" and shows whole in its tooltip.
inline constexpr std::uint32_t SS_ENDELLIPSIS = 0x4000;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x01;
inline constexpr std::uint32_t BUTTON_STYLE_MASK = 0xFF;
// The caption's close button acts as OK (the dialog's data are kept), not as Cancel.
inline constexpr std::uint32_t WS_EX_CAPTIONOKBTN = 0x80000000;

// A list view is always the report view; LVS_SINGLESEL allows one selected row, else several.
enum class ControlKind { Edit, Static, Button, ListView };

// Captions are UTF-8, and shown as the running language's translation in the context
// "Template" where it has one (marked for the translators with QT_TRANSLATE_NOOP).
struct ControlTemplate {
  int nId;
  ControlKind eKind;
  const char* pszCaption;
  std::uint32_t nStyle;
  int x, y, cx, cy;  // dialog units
};

struct DialogTemplate {
  int nId;
  const char* pszCaption;
  std::uint32_t nStyle;
  std::uint32_t nExStyle;
  int cx, cy;  // dialog units
  const char* pszFont;
  int nPointSize;
  std::span<const ControlTemplate> aControls;
};

// The base units of a font: its average character width over the Latin letters, and its
// height. Measuring takes text shaping, so a dialog measures once for all its controls.
QSize DialogBaseUnits(const QFont& font);

// A rectangle in dialog units as pixels: a horizontal unit is a quarter of the base width,
// a vertical unit an eighth of the base height.
QRect DialogUnitsToPixels(QSize baseUnits, int x, int y, int cx, int cy);
