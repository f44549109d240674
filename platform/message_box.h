// The message box: a text, the application's name as caption, a single OK button.
//
// Offers:
//   - MessageBox: modal to its owner; no owner given: the main window owns it. Under a
//     CModalScript (modal_script.h) the script records it and answers OK at once.
// Does not offer: other buttons, icons or captions, or a result to look at.
#pragma once

#include <QString>

class QWidget;

void MessageBox(QWidget* pParent, const QString& strText);
