// The Preferences window: one row per choice, each labelled for the keyboard and a screen
// reader, in a form that fits a small screen.
#include "app/preferences_dlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

// Fills its controls from a set of preferences and hands the whole set to a given function when
// one of them is changed. Show loads the controls and Chosen reads them back, and both depend on
// the order in which the combo boxes get their entries here. The controls' signals lead to
// Changed, which stays quiet while Show has m_bShowing set. Each show event fits the window to its
// screen again.
CPreferencesDlg::CPreferencesDlg(QWidget* pParent,
                                 std::function<void(const SPreferences&)> fnChanged)
    : QDialog(pParent),
      m_pDecimalMark(new QComboBox(this)),
      m_pGrouping(new QCheckBox(tr("&Group the result's digits by thousands"), this)),
      m_pAngleMode(new QComboBox(this)),
      m_pTheme(new QComboBox(this)),
      m_pOnTop(new QCheckBox(tr("Keep the window &on top of others"), this)),
      m_pPanel(new QCheckBox(tr("Show the &function panel"), this)),
      m_fnChanged(std::move(fnChanged)) {
  setWindowTitle(tr("Preferences"));
  m_pDecimalMark->addItem(tr("Point: 1.5"));
  m_pDecimalMark->addItem(tr("Comma: 1,5"));
  m_pAngleMode->addItem(tr("Degrees"));
  m_pAngleMode->addItem(tr("Radians"));
  m_pTheme->addItem(tr("As the desktop"));
  m_pTheme->addItem(tr("Light"));
  m_pTheme->addItem(tr("Dark"));

  auto* pForm = new QFormLayout;
  pForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  pForm->setRowWrapPolicy(QFormLayout::WrapLongRows);
  pForm->addRow(tr("&Decimal mark:"), m_pDecimalMark);
  pForm->addRow(m_pGrouping);
  pForm->addRow(tr("&Angles:"), m_pAngleMode);
  pForm->addRow(tr("&Theme:"), m_pTheme);
  pForm->addRow(m_pOnTop);
  pForm->addRow(m_pPanel);
  auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The choices scroll where the screen is too small for them (a large scale); Close stays
  // in sight.
  auto* pChoices = new QWidget;
  // The panel becomes the parent of the controls here, although they were created as children of
  // the dialog; that is what makes them scroll with it.
  pChoices->setLayout(pForm);
  auto* pScroll = new QScrollArea(this);
  pScroll->setWidget(pChoices);
  pScroll->setWidgetResizable(true);
  pScroll->setFrameShape(QFrame::NoFrame);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(pScroll);
  pLayout->addWidget(pButtons);

  // Connected only after the entries are in: the first addItem moves a combo box from index -1 to
  // 0, which would already report a change.
  for (QComboBox* pBox : {m_pDecimalMark, m_pAngleMode, m_pTheme})
    connect(pBox, &QComboBox::currentIndexChanged, this, &CPreferencesDlg::Changed);
  for (QCheckBox* pBox : {m_pGrouping, m_pOnTop, m_pPanel})
    connect(pBox, &QCheckBox::toggled, this, &CPreferencesDlg::Changed);
}

// The size that shows every choice, within the screen's free area less room for a frame,
// and a place where all of it is on the screen.
void CPreferencesDlg::showEvent(QShowEvent* pEvent) {
  QDialog::showEvent(pEvent);
  // A scroll area caps its own size hint, so the panel inside is asked directly, with the left
  // margin counted for both sides.
  QSize size = sizeHint().expandedTo(findChild<QScrollArea*>()->widget()->sizeHint() +
                                     QSize(2 * layout()->contentsMargins().left(), 0));
  const QScreen* pScreen = screen();
  if (!pScreen) {
    resize(size);
    return;
  }
  const QRect rectFree = pScreen->availableGeometry();
  resize(size.boundedTo(rectFree.size() * 9 / 10));
  const QSize sizeFramed = frameGeometry().size().expandedTo(this->size());
  // QRect::right() is the last pixel inside, hence the + 1. With a free area from 0 to 999 and a
  // framed width of 910, x may be at most 90. The inner max keeps the upper bound from falling
  // below the lower one, which std::clamp does not allow.
  move(std::clamp(x(), rectFree.left(),
                  std::max(rectFree.left(), rectFree.right() + 1 - sizeFramed.width())),
       std::clamp(y(), rectFree.top(),
                  std::max(rectFree.top(), rectFree.bottom() + 1 - sizeFramed.height())));
}

void CPreferencesDlg::Show(const SPreferences& preferences) {
  // Each setter that alters a control signals at once, while the later controls still hold their
  // old values; without the flag a half-loaded mix would be reported.
  m_bShowing = true;
  m_pDecimalMark->setCurrentIndex(preferences.eDecimalMark == EDecimalMark::Comma ? 1 : 0);
  m_pGrouping->setChecked(preferences.bGrouping);
  m_pAngleMode->setCurrentIndex(preferences.eAngleMode == EAngleMode::Radians ? 1 : 0);
  // The index is the enumerator's own value, so the theme entries must keep the order of ETheme.
  m_pTheme->setCurrentIndex(static_cast<int>(preferences.eTheme));
  m_pOnTop->setChecked(preferences.bOnTop);
  m_pPanel->setChecked(preferences.bPanelShown);
  m_bShowing = false;
}

SPreferences CPreferencesDlg::Chosen() const {
  SPreferences chosen;
  chosen.eDecimalMark =
      m_pDecimalMark->currentIndex() == 1 ? EDecimalMark::Comma : EDecimalMark::Point;
  chosen.bGrouping = m_pGrouping->isChecked();
  chosen.eAngleMode = m_pAngleMode->currentIndex() == 1 ? EAngleMode::Radians : EAngleMode::Degrees;
  chosen.eTheme = static_cast<ETheme>(m_pTheme->currentIndex());
  chosen.bOnTop = m_pOnTop->isChecked();
  chosen.bPanelShown = m_pPanel->isChecked();
  return chosen;
}

void CPreferencesDlg::Changed() {
  // The function gets the complete set, not just the altered choice, and must not be empty, as
  // calling an empty std::function throws.
  if (!m_bShowing) m_fnChanged(Chosen());
}
