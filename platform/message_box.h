// The message box: a text shown as written, the application's name as caption, a single OK
// button.
//
// Offers:
//   - MessageBox: modal to its owner; no owner given: the main window owns it. While a modal
//     hook is set (modal_hook.h), the hook is told instead.
//   - a warning icon for a failure that the user must act on, else the information icon
//   - AskYesNo: a question with Yes and No (the default, also Escape), answered IDYES or
//     IDNO; while a modal hook is set, the hook's answer
// Does not offer: other buttons or captions.
#pragma once

#include <QString>

class QWidget;

enum class EMessageIcon { Information, Warning, Question };

inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

void MessageBox(QWidget* pParent, const QString& strText,
                EMessageIcon icon = EMessageIcon::Information);
int AskYesNo(QWidget* pParent, const QString& strText);
