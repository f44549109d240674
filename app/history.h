// The window's history of "=": the entries in memory, the walk through them with Up and
// Down, and their file (files/history_file.h), written on a thread of its own.
//
// A walk starts from the text being edited, which it keeps: Up shows one entry older at a
// time, Down one newer, and Down from the newest entry gives the kept text back. "=" ends
// the walk.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include <QString>

class QObject;

#include "files/history_file.h"

class CHistory {
 public:
  // The history in dir, or, with dir empty, in memory only. fnFailed hears, once and on
  // the window's thread (pContext's), why the file cannot be written.
  CHistory(const std::filesystem::path& dir, QObject* pContext,
           std::function<void(const QString& strPath, std::error_code error)> fnFailed);
  ~CHistory();

  // Reads the file: the entries, and the text for the field at start, which is the text it
  // held when the window was closed, or after a crash the newest entry's expression.
  // Entries longer than nMaxExpression are left out, as the field would not take them.
  QString Load(int nMaxExpression);

  // Adds the entry unless it equals the newest; ends a walk.
  void Add(const QString& strExpression, const QString& strResult);
  // One step of a walk, older or newer, from strShown, the field's text; false when there is
  // no step to take, else strShown is the text to show.
  bool Walk(bool bOlder, QString& strShown);
  void Clear();
  void SaveLast(const QString& strText);
  // Waits until the file has everything.
  void Flush();

  // Oldest first.
  const std::deque<HistoryEntry>& Entries() const { return m_aEntries; }

 private:
  std::deque<HistoryEntry> m_aEntries;
  // How many entries back from the newest the field shows; -1 while it shows the user's text.
  int m_nWalk = -1;
  QString m_strEdited;
  std::unique_ptr<CHistoryFile> m_pFile;
};
