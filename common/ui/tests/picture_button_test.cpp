#include "ui/controls.h"
#include "ui/window.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

void pressByScreenReader(ui::PictureButton* button) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

enum class Setting { Plain, Disabled, Hidden, OnHiddenPanel, NoHandler };

struct PressRow {
    const char* what;
    bool windowShown;
    Setting setting;
    bool pressed;
};

} // namespace

// A screen reader's press and a key's press reach a picture button only when the
// mouse could: both games hide buttons that do not apply to the moment (a table's
// HIT with no hand) and must not have them played by other means. A window not on
// the screen yet still takes presses, which the table's keys rely on.
TEST(PictureButtonPress, OnlyWhenTheMouseCouldReachIt) {
    const PressRow rows[] = {
        {"shown", true, Setting::Plain, true},
        {"window not shown yet", false, Setting::Plain, true},
        {"disabled", true, Setting::Disabled, false},
        {"hidden", true, Setting::Hidden, false},
        {"hidden, window not shown", false, Setting::Hidden, false},
        {"on a hidden panel", true, Setting::OnHiddenPanel, false},
        {"without a handler", true, Setting::NoHandler, false},
    };
    for (const PressRow& row : rows) {
        SCOPED_TRACE(row.what);
        ui::Window w(120, 80);
        auto* button = new ui::PictureButton(&w, 10, 10, 20, 20);
        int clicks = 0;
        if (row.setting != Setting::NoHandler)
            button->onClick = [&clicks] { ++clicks; };
        if (row.setting == Setting::Disabled)
            button->setEnabled(false);
        if (row.setting == Setting::Hidden)
            button->hide();
        if (row.setting == Setting::OnHiddenPanel) {
            auto* panel = new QWidget(w.client());
            button->setParent(panel);
            panel->hide();
        }
        if (row.windowShown) {
            w.show();
            QApplication::processEvents();
        }
        pressByScreenReader(button);
        EXPECT_EQ(clicks, row.pressed ? 1 : 0);
        EXPECT_EQ(button->press(), row.pressed);
        EXPECT_EQ(clicks, row.pressed ? 2 : 0);
    }
}

// A button that switches something (the coach) is heard as a switch, on or off; a
// plain button is no switch.
TEST(PictureButtonSwitch, ScreenReadersHearItsState) {
    ui::Window w(120, 80);
    auto* plain = new ui::PictureButton(&w, 10, 10, 20, 20);
    auto* lamp = new ui::PictureButton(&w, 40, 10, 20, 20);
    w.show();
    QApplication::processEvents();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(lamp);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(plain)->state().checkable);
    EXPECT_FALSE(a->state().checkable);

    const bool states[] = {false, true, true, false};
    for (bool on : states) {
        lamp->setChecked(on);
        EXPECT_TRUE(a->state().checkable);
        EXPECT_EQ(a->state().checked, on);
        EXPECT_EQ(lamp->property("checked").toBool(), on);
    }
}
