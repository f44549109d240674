// The real message box and question, answered here through their own buttons: the text is
// shown as written, whatever it holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "platform/message_box.h"
#include "tests/support/shown_text.h"

namespace {

// Runs show, which opens a box, and reads the open box before pressing its button.
QString ShownInBox(const std::function<void()>& show, QMessageBox::StandardButton button) {
  QString strShown;
  QTimer::singleShot(0, [&] {
    auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!pBox) return;
    strShown = ShownText(pBox->text(), pBox->textFormat());
    pBox->button(button)->click();
  });
  show();
  return strShown;
}

TEST(MessageBoxTest, TextIsShownAsWritten) {
  for (const QString& strText : {QStringLiteral("Cannot read <b>x</b>"),
                                 QStringLiteral("<img src=\"/dev/zero\">\nsecond line")}) {
    EXPECT_EQ(ShownInBox([&] { MessageBox(nullptr, strText); }, QMessageBox::Ok), strText);
    EXPECT_EQ(
        ShownInBox([&] { MessageBox(nullptr, strText, EMessageIcon::Warning); }, QMessageBox::Ok),
        strText);
    int nAnswer = 0;
    EXPECT_EQ(ShownInBox([&] { nAnswer = AskYesNo(nullptr, strText); }, QMessageBox::Yes), strText);
    EXPECT_EQ(nAnswer, IDYES);
  }
}

}  // namespace
