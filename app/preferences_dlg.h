// The Preferences window (Ctrl+, or the context menu): the decimal mark, grouped digits, the
// angle mode, the theme, always on top and the function panel. Every change takes effect at
// once, through the function the window was given, and is kept by it; there is nothing to
// confirm. It does not block the calculator.
#pragma once

#include <functional>

#include <QCoreApplication>
#include <QDialog>

#include "app/theme.h"
#include "evaluator/angle_mode.h"
#include "evaluator/decimal_mark.h"

class QCheckBox;
class QComboBox;

struct SPreferences {
  EDecimalMark eDecimalMark = EDecimalMark::Point;
  bool bGrouping = false;
  EAngleMode eAngleMode = EAngleMode::Degrees;
  ETheme eTheme = ETheme::Desktop;
  bool bOnTop = false;
  bool bPanelShown = false;
};

class CPreferencesDlg : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(CPreferencesDlg)

 public:
  CPreferencesDlg(QWidget* pParent, std::function<void(const SPreferences&)> fnChanged);

  // Shows these choices, without telling them back as changes.
  void Show(const SPreferences& preferences);
  SPreferences Chosen() const;

  QComboBox* m_pDecimalMark;
  QCheckBox* m_pGrouping;
  QComboBox* m_pAngleMode;
  QComboBox* m_pTheme;
  QCheckBox* m_pOnTop;
  QCheckBox* m_pPanel;

 protected:
  void showEvent(QShowEvent* pEvent) override;

 private:
  void Changed();

  std::function<void(const SPreferences&)> m_fnChanged;
  bool m_bShowing = false;
};
