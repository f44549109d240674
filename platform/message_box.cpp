// The message box, or the handler a test put in its place.
#include "platform/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {
MessageBoxHandler g_handler;
}

void MessageBox(QWidget* pParent, const QString& strText) {
  if (g_handler) {
    g_handler(strText);
    return;
  }
  QMessageBox::information(pParent, QGuiApplication::applicationDisplayName(), strText);
}

void SetMessageBoxHandler(MessageBoxHandler handler) { g_handler = std::move(handler); }
