#include "modal_helper.h"

#include "qorn/insure_dialog.h"
#include "stacked_shoe.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace qorn::testing {

ModalAnswerer::ModalAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start();
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
        box->accept();
    } else if (auto* insure = qobject_cast<Insure*>(modal)) {
        if (chipPending_ || keyInProgress_)
            return;
        chipPending_ = true;
        if (!keys.empty()) {
            const Key key = keys.front();
            keys.pop_front();
            ++keysPressed;
            QPointer<Insure> target(insure);
            QTimer::singleShot(0, [this, target, key] {
                // A refused chip's message box is answered while the key is
                // handled, but the dialog gets no other key until this one
                // (and what the test looks at after it) is done.
                chipPending_ = false;
                keyInProgress_ = true;
                if (target && key.typed)
                    typeKey(*target, key.key);
                else if (target)
                    pressKey(*target, key.key, key.modifiers);
                if (target && target->isVisible() && afterKey)
                    afterKey(*target);
                keyInProgress_ = false;
            });
            return;
        }
        ++chipsClicked;
        const int chip = chips.empty() ? 0 : chips.front();
        if (!chips.empty())
            chips.pop_front();
        // Later, from the event loop: a refused chip opens a message box, and
        // this timer does not fire again while its own handler is running.
        QPointer<Insure> target(insure);
        QTimer::singleShot(0, [this, target, chip] {
            chipPending_ = false;
            if (target)
                target->chipClicked(std::int16_t(chip));
        });
    } else if (auto* window = qobject_cast<ui::Window*>(modal)) {
        windows.push_back(window);
        windowCaptions.push_back(window->caption());
        if (inspect)
            inspect(*window);
        window->hide();
    }
}

void click(ui::Window& window, QWidget* control) {
    ASSERT_TRUE(control->isVisible()) << "clicking a hidden control";
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      control->mapTo(&window, QPoint(5, 5)));
}

void pressKey(ui::Window& window, int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);
}

void dealByKeys(ui::Window& table, const std::string& shoe, int coins) {
    rules::testing::stackShoe(shoe);
    for (int i = 0; i < coins; ++i)
        pressKey(table, Qt::Key_B);
    pressKey(table, Qt::Key_Return);
}

void typeKey(ui::Window& window, int key) {
    // To the widget: QTest runs the event loop after a key given to a window handle.
    QTest::keyClick(&window, Qt::Key(key));
}

void pressAt(ui::Window& window, Qt::MouseButton button, int x, int y) {
    QTest::mousePress(window.windowHandle(), button, {},
                      window.client()->mapTo(&window, QPoint(x, y)));
    QTest::mouseRelease(window.windowHandle(), button, {},
                        window.client()->mapTo(&window, QPoint(x, y)));
}

QuietProgram::QuietProgram() {
    core::setSoundPlayer(&sounds);
}

QuietProgram::~QuietProgram() {
    core::setSoundPlayer(nullptr);
}

} // namespace qorn::testing
