// The message box: a text, the application's name as caption, a single OK button.
//
// Offers:
//   - MessageBox: modal to its owner; no owner given: the main window owns it. Under a
//     CModalScript (modal_script.h) the script records it and answers OK at once.
//   - a warning icon for a failure that the user must act on, else the information icon
//   - AskYesNo: a question with Yes and No (the default, also Escape), answered IDYES or
//     IDNO; under a script, the script's next answer, and the text recorded as a message's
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
