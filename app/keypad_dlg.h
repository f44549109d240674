// The calculator window: the expression field, the result line and the keypad.
//
// A tap on a key arrives as a click with the key's id; the keypad table (one row per key:
// id, caption, pressed flag, colour, command) leads it to the key's command. Typing keys
// post their characters to the expression field, which takes them after the command
// returns, exactly as if typed. "=" copies the field into m_strExpression, hands it with
// the symbol table to EvaluateExpression and shows the returned text in the result line.
// Every command ends by giving the focus back to the field, clearing the key's default
// look and setting its pressed flag; the key's next repaint asks OnCtlColor for its
// colour, gets the highlight and starts the flash timer, whose tick clears the flags so
// that the keys return to their own colours. The result line is only ever written: it is the
// program's answer, never the user's text, and assistive technology reads it as its name.
// A resize scales the whole layout, keys, fields and font, with the window. The function
// panel's keys type calls, "!" and "%" like the others; the panel is shown or hidden with
// its key in the bottom row, the window growing or shrinking by its width, and the angle
// mode, which "=" and Steps hand to the engine, is shown under the result line at all
// times. Both are the user's settings (user_settings.h), kept as they change.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QSize>
#include <QString>

#include "app/keypad_key.h"
#include "app/theme.h"
#include "evaluator/angle_mode.h"
#include "evaluator/decimal_mark.h"
#include "evaluator/symbol_text.h"
#include "platform/controls.h"
#include "platform/dialog.h"

inline constexpr int KEY_COUNT = 48;
inline constexpr int FLAG_COUNT = 47;
inline constexpr unsigned IDT_FLASH = 1;
inline constexpr unsigned IDT_FOCUS = 2;
inline constexpr int FLASH_MS = 60;
inline constexpr int FOCUS_MS = 100;
inline constexpr int MAX_EXPRESSION = 255;

class CHistory;
class CPreferencesDlg;
class CStepsDlg;
struct SPreferences;

class CKeypadDlg : public CDialog {
  Q_DECLARE_TR_FUNCTIONS(CKeypadDlg)

 public:
  explicit CKeypadDlg(QWidget* pParent = nullptr);
  ~CKeypadDlg() override;

  void DoDataExchange(CDataExchange* pDX) override;
  bool PreTranslateMessage(const Message& msg) override;
  bool OnInitDialog() override;
  const QBrush& OnCtlColor(QPainter* pDC, QWidget* pWnd, int nCtlColor) override;
  void OnTimer(unsigned nIdEvent) override;

  void ClearDefaultButtonStyle(CButton& key);
  void InsertKeyChar(char16_t ch);

  static const std::array<KeypadKey, KEY_COUNT> KEYPAD;
  // The wrapper of a row of KEYPAD.
  CButton& KeyButton(const KeypadKey& key) { return m_aKeys[&key - KEYPAD.data()]; }
  // The wrapper of the key with the id nId, which must be one.
  CButton& KeyButton(int nId);

  std::array<std::uint8_t, FLAG_COUNT> m_abPressed{};
  QString m_strHelpPath;
  QString m_strSymbolsPath;
  CStatic m_staticResult;
  // The key wrappers, one per row of KEYPAD, in its order.
  std::array<CButton, KEY_COUNT> m_aKeys;
  CEdit m_editExpression;
  QString m_strExpression;
  // The result line's text, in the user's format, and the engine's text it shows.
  QString m_strResult;
  std::u16string m_strEngineResult;
  // The angle mode's line under the result.
  CStatic m_staticAngle;
  EAngleMode m_eAngleMode = EAngleMode::Degrees;
  bool m_bPanelShown = false;
  // The user's number format, look and place (preferences_commands.cpp).
  EDecimalMark m_eDecimalMark = EDecimalMark::Point;
  bool m_bGrouping = false;
  ETheme m_eTheme = ETheme::Desktop;
  bool m_bDark = false;
  bool m_bOnTop = false;
  // The Preferences window, made at first use.
  CPreferencesDlg* m_pPreferencesDlg = nullptr;

  SPreferences Preferences() const;
  // Each choice that differs from the window's takes effect at once and is kept.
  void ApplyPreferences(const SPreferences& preferences);
  QIcon m_hIcon;
  // What "ans" stands for (evaluator/ans.h, AnsHeld): the last number shown, or "Error"
  // or "Overflow" when that was the last result; empty before any.
  std::u16string m_strAns;
  // The Steps window, made at first use.
  CStepsDlg* m_pStepsDlg = nullptr;
  // The history of "=", read at start (history_commands.cpp).
  std::unique_ptr<CHistory> m_pHistory;

 protected:
  std::span<const MessageMapEntry> GetMessageMap() const override;
  void resizeEvent(QResizeEvent* pEvent) override;

 private:
  // A click per key, then the field's refused paste, its menu's Copy result, the result
  // line's Steps and History (keypad_table.cpp).
  static const std::array<MessageMapEntry, KEY_COUNT + 6> MESSAGE_MAP;
  void OnKey(int nId);
  // The keys that edit the field (keypad_commands.cpp).
  void OnButtonType(const KeypadKey& key);
  void OnButtonClear(const KeypadKey& key);
  void OnButtonDel(const KeypadKey& key);
  void OnMaxTextExpression();
  bool TypedTextFits(const QString& strTyped);
  void EndKeyCommand(const KeypadKey& key);
  // "=" (equals_command.cpp).
  void OnButtonEquals(const KeypadKey& key);
  // The user's symbols, then "ans" after a first result (strAns, from AnsHeld).
  static std::vector<SymbolText> EngineSymbols(std::u16string_view strAns);
  // The result line (result_line.cpp): the engine's result shown in the user's format.
  void ShowResult(std::u16string_view strResult);
  QString PlainResult(const QString& strShown) const;
  void OnCopyResult();
  bool CopiesTheResult(const Message& msg);
  void ShowWhy(std::u16string_view strExpression, std::u16string_view strResult);
  // The Steps window (steps_commands.cpp).
  void OnShowSteps();
  bool OpensSteps(const Message& msg);
  void ShowSteps();
  // The keys that open a dialog (symbols_command.cpp, expression_commands.cpp,
  // help_command.cpp).
  void OnButtonSymbol(const KeypadKey& key);
  void OnButtonSave(const KeypadKey& key);
  void OnButtonLoad(const KeypadKey& key);
  void OnButtonHelp(const KeypadKey& key);
  // The function panel and the angle mode (panel_commands.cpp).
  void OnButtonPanel(const KeypadKey& key);
  void OnButtonAngle(const KeypadKey& key);
  void ShowPanel(bool bShown);
  void ShowAngleMode();
  // The settings that are not on the keys (preferences_commands.cpp).
  void StartPreferences();
  bool PreferencesKeys(const Message& msg);
  void OnPreferences();
  void OnAlwaysOnTop();
  void SetOnTop(bool bOnTop);
  void SetTheme(ETheme eTheme);
  void SetDecimalMark(EDecimalMark eMark);
  // A paste or a Load as Tallo reads it, and the notice of how it was read.
  QString ReadPaste(const QString& strPasted);
  void TellHowRead(const QString& strRead);
  // The size the layout was designed at, with the panel or without it.
  QSize DesignedSize() const;
  void LayOut();
  // The history (history_commands.cpp).
  void StartHistory();
  bool HistoryKeys(const Message& msg);
  void PutExpression(const QString& strExpression);
  void OnHistory();
  // The window's size and place across runs (window_placement.cpp).
  void KeepPlacement();
  void SavePlacement();
  void KeepOnScreen();
  // The key colours (key_colours.cpp).
  const QBrush& Brush(int nIndex, QRgb colour);
  void ColourAngleLine();

  // Created at first use: one per key colour, then the highlight and the background.
  std::array<QBrush, KEY_COUNT + 2> m_aBrushes;
  // The layout as designed, which a resize scales.
  QFont m_fontDesigned;
  QSize m_sizeBaseUnits;
  QSize m_sizeDesigned;
  // The expression of the last "=" and the "ans" and angle mode it was computed with, for
  // Steps.
  QString m_strStepsExpression;
  std::u16string m_strStepsAns;
  EAngleMode m_eStepsAngleMode = EAngleMode::Degrees;
};
