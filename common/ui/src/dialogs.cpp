#include "ui/dialogs.h"

#include <QMessageBox>

namespace ui {

void messageBox(QWidget* owner, const std::string& title, const std::string& text, MessageIcon icon) {
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    box.setIcon(icon == MessageIcon::Exclamation ? QMessageBox::Warning
                : icon == MessageIcon::Information ? QMessageBox::Information
                                                   : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace ui
