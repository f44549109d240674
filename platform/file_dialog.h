// The file dialog for opening and saving, on Qt's own dialog (the same on every desktop).
//
// Offers:
//   - CFileDialog(bOpenFileDialog, default extension, initial file name, flags, filter, owner)
//     with the filter in the form "Name (*.txt)|*.txt|Other|*.a;*.b||"
//   - DoModal: IDOK when a file was chosen, IDCANCEL otherwise; GetPathName: the chosen path
//   - flags: OFN_OVERWRITEPROMPT asks before replacing a file when saving, else it is replaced
//     without a question; the others are accepted and have no effect
//   - no owner given: the main window owns it; while a modal hook is set, the hook answers
//   - NameFilters: the filter as Qt's dialog shows it; the settings, the real dialog made
//     from them and the taking of an answer, for a hook
// Does not offer: choosing several files (an open dialog picks one), the platform's native
// dialog, hooks or templates of its own.
#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

inline constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr std::uint32_t OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr std::uint32_t OFN_EXPLORER = 0x00080000;

class CFileDialog {
 public:
  explicit CFileDialog(bool bOpenFileDialog, const QString& strDefExt = {},
                       const QString& strFileName = {}, std::uint32_t nFlags = 0,
                       const QString& strFilter = {}, QWidget* pParentWnd = nullptr);

  int DoModal();
  QString GetPathName() const { return m_strPathName; }

  bool IsOpenDialog() const { return m_bOpenFileDialog; }
  const QString& GetFilter() const { return m_strFilter; }
  QStringList NameFilters() const;
  QWidget* GetOwner() const;

  // The real dialog with these settings; the caller owns it and runs it.
  QFileDialog* CreateDialog() const;
  // Takes a run dialog's answer; returns IDOK or IDCANCEL.
  int TakeAnswer(int nResult, const QString& strPath);

 private:
  bool m_bOpenFileDialog;
  QString m_strDefExt;
  QString m_strFileName;
  std::uint32_t m_nFlags;
  QString m_strFilter;
  QWidget* m_pParentWnd;
  QString m_strPathName;
};
