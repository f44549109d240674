// The history in memory, its walk, and the way of its file's failure to the window.
#include "app/history.h"

#include <utility>

#include <QMetaObject>

#include "app/qt_bridge.h"

// Keeps past expressions and results oldest first in one deque, passes changes on to a file
// object, and works out the text the field should show. With an empty directory m_pFile stays
// null; every method that would reach the file checks this, so the history then works in memory
// alone. Load belongs before the first Add, because it appends the file's entries behind whatever
// the deque holds. Walk moves m_nWalk, and Add resets it.
CHistory::CHistory(const std::filesystem::path& dir, QObject* pContext,
                   std::function<void(const QString& strPath, std::error_code error)> fnFailed) {
  if (dir.empty()) return;
  const QString strPath = FromPath(dir / "history");
  // The writer's thread hands the failure over to the window's.
  auto fnOnWriter = [pContext, strPath, fnFailed = std::move(fnFailed)](std::error_code error) {
    QMetaObject::invokeMethod(
        pContext, [fnFailed, strPath, error] { fnFailed(strPath, error); }, Qt::QueuedConnection);
  };
  m_pFile = std::make_unique<CHistoryFile>(dir, std::move(fnOnWriter));
}

CHistory::~CHistory() = default;

QString CHistory::Load(int nMaxExpression) {
  if (!m_pFile) return {};
  CHistoryFile::Start start = m_pFile->Load();
  for (HistoryEntry& entry : start.aEntries) {
    if (entry.strExpression.size() <= static_cast<std::size_t>(nMaxExpression))
      m_aEntries.push_back(std::move(entry));
  }
  // A last text that is present but empty, or over the limit, leaves the field empty; only a
  // missing one falls back on the newest entry kept.
  if (start.last && start.last->size() <= static_cast<std::size_t>(nMaxExpression))
    return QString::fromStdU16String(*start.last);
  if (!start.last && !m_aEntries.empty())
    return QString::fromStdU16String(m_aEntries.back().strExpression);
  return {};
}

void CHistory::Add(const QString& strExpression, const QString& strResult) {
  m_nWalk = -1;
  HistoryEntry entry{strExpression.toStdU16String(), strResult.toStdU16String()};
  if (!m_aEntries.empty() && m_aEntries.back() == entry) return;
  // Must come before the move below, which takes the texts out of entry.
  if (m_pFile) m_pFile->Append(entry);
  m_aEntries.push_back(std::move(entry));
  KeepNewestHistory(m_aEntries);
}

bool CHistory::Walk(bool bOlder, QString& strShown) {
  const int nCount = static_cast<int>(m_aEntries.size());
  // A Clear in the History window may have taken the entry shown.
  if (m_nWalk >= nCount) m_nWalk = nCount - 1;
  // With three entries, the first Up goes from -1 to 0 and shows index 3 - 1 - 0 = 2, the newest;
  // the third shows index 0, and a fourth is refused.
  const int nTo = m_nWalk + (bOlder ? 1 : -1);
  if (nTo < -1 || nTo >= nCount) return false;
  if (m_nWalk == -1) m_strEdited = strShown;
  m_nWalk = nTo;
  strShown = m_nWalk == -1
                 ? m_strEdited
                 : QString::fromStdU16String(m_aEntries[nCount - 1 - m_nWalk].strExpression);
  return true;
}

void CHistory::Clear() {
  m_aEntries.clear();
  if (m_pFile) m_pFile->Clear();
}

void CHistory::SaveLast(const QString& strText) {
  if (m_pFile) m_pFile->SaveLast(View(strText));
}

void CHistory::Flush() {
  if (m_pFile) m_pFile->Flush();
}
