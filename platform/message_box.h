// The message box, replaceable so that tests can read what is shown and answer it.
//
// Offers:
//   - MessageBox: a text with a single OK button, modal to its parent
//   - SetMessageBoxHandler: route every message box to a function instead (empty: restore)
#pragma once

#include <functional>

#include <QString>

class QWidget;

using MessageBoxHandler = std::function<void(const QString& strText)>;

void MessageBox(QWidget* pParent, const QString& strText);
void SetMessageBoxHandler(MessageBoxHandler handler);
