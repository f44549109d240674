// The message box: a text, the application's name as caption, a single OK button.
//
// Offers:
//   - MessageBox: modal to its owner; no owner given: the main window owns it. Under a
//     CModalScript (modal_script.h) the script records it and answers OK at once.
//   - a warning icon for a failure that the user must act on, else the information icon
// Does not offer: other buttons or captions, or a result to look at.
#pragma once

#include <QString>

class QWidget;

enum class EMessageIcon { Information, Warning };

void MessageBox(QWidget* pParent, const QString& strText,
                EMessageIcon icon = EMessageIcon::Information);
