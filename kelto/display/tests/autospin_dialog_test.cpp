// Auto Play > Auto Spin Settings through the real windows: by keys at one and two
// times, what it refuses, what a screen reader hears, and what is kept between runs.
#include "display/autospin_dialog.h"
#include "display/slots_window.h"
#include "display/winstop_dialog.h"
#include "engine/controls.h"
#include "engine/machine_state.h"
#include "machine_fixture.h"
#include "ui/places.h"
#include "ui/zoom.h"
#include "when_shown.h"
#include "zoom_check.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace display;
using engine::AutoSpinField;
using engine::AutoSpinSettings;
using engine::machineState;

namespace {

class AutoSpinSettingsWindow : public ZoomedMachineFixture {};

// Keys to whatever has the keyboard now, as a player types them: at 2x that is the
// enlarging view, which hands them to the dialog's box inside it.
QWidget* keyboard() {
    QApplication::processEvents();
    QWidget* w = QApplication::focusWidget();
    if (!w)
        ADD_FAILURE() << "nothing has the keyboard";
    return w;
}
void type(const QString& text) {
    if (QWidget* w = keyboard())
        QTest::keyClicks(w, text);
}
void press(Qt::Key key) {
    if (QWidget* w = keyboard())
        QTest::keyClick(w, key);
}
// The three boxes filled in turn, as a player tabs through them, then Enter.
void fillIn(const QString& spins, const QString& creditFloor, const QString& winStop) {
    type(spins);
    press(Qt::Key_Tab);
    type(creditFloor);
    press(Qt::Key_Tab);
    type(winStop);
    press(Qt::Key_Return);
}
// Once a window that just opened (or came back from a message) has the keyboard.
bool active(QWidget* window) {
    const bool ok = QTest::qWaitForWindowActive(window);
    QApplication::processEvents();
    return ok;
}

std::vector<std::string> boxTexts(const AutoSpinDialog* d) {
    return {d->box(AutoSpinField::Spins)->text(), d->box(AutoSpinField::CreditFloor)->text(),
            d->box(AutoSpinField::WinStop)->text()};
}

TEST_F(AutoSpinSettingsWindow, SetByKeysFromTheMenuAtOneAndTwoTimes) {
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        engine::resetMachine();
        ui::setZoom(zoom);
        SlotsWindow machine;
        machine.show();
        QApplication::processEvents();
        uitest::WhenShown<AutoSpinDialog> dialog([zoom](AutoSpinDialog* d) {
            ASSERT_TRUE(active(d));
            EXPECT_EQ(d->zoom(), zoom);
            EXPECT_EQ(boxTexts(d), (std::vector<std::string>{"200", "0.00", "0"}));
            EXPECT_TRUE(d->box(AutoSpinField::Spins)->hasFocus());
            // The box's text is selected: typing replaces it.
            fillIn("50", "$20.50", "1,000");
            EXPECT_FALSE(d->isVisible());
        });
        machine.autoSpinSettingsItem()->trigger();
        EXPECT_EQ(dialog.seen, 1);
        EXPECT_EQ(engine::autoSpinSettings(), (AutoSpinSettings{{50, 20.5}, 1000}));
    }
}

// Nothing typed is lost to a refusal: the message names the fault, the dialog stays
// with every box as typed, and the keyboard is back in the box at fault.
TEST_F(AutoSpinSettingsWindow, InvalidInputIsExplainedAndKept) {
    SlotsWindow machine;
    machine.show();
    std::vector<std::string> told;
    uitest::WhenShown<AutoSpinDialog> dialog([&told](AutoSpinDialog* d) {
        ASSERT_TRUE(active(d));
        type("500");
        press(Qt::Key_Tab);
        type("-5");
        press(Qt::Key_Tab);
        type("lots");
        struct Attempt {
            const char* fixSpins; // typed over the spins box first, if any
            AutoSpinField fault;
            std::vector<std::string> texts;
        };
        const Attempt attempts[] = {
            {nullptr, AutoSpinField::Spins, {"500", "-5", "lots"}},
            {"20", AutoSpinField::CreditFloor, {"20", "-5", "lots"}},
        };
        for (const Attempt& a : attempts) {
            if (a.fixSpins) {
                d->box(AutoSpinField::Spins)->setFocus();
                QApplication::processEvents();
                type(a.fixSpins);
            }
            uitest::WhenShown<QMessageBox> message([&told](QMessageBox* m) {
                told.push_back(m->text().toStdString());
                m->accept();
            });
            press(Qt::Key_Return);
            EXPECT_EQ(message.seen, 1);
            ASSERT_TRUE(active(d));
            EXPECT_EQ(boxTexts(d), a.texts);
            EXPECT_TRUE(d->box(a.fault)->hasFocus());
        }
        // Escape is Cancel: nothing of it reaches the machine.
        press(Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_FALSE(d->accepted());
    });
    machine.autoSpinSettingsItem()->trigger();
    EXPECT_EQ(dialog.seen, 1);
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Spins must be a whole number from 1 to 200.",
                        "The credit floor must be an amount in dollars and cents from $0.00 (off) "
                        "to $99,999,999.99."}));
    EXPECT_EQ(engine::autoSpinSettings(), AutoSpinSettings{});
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

TEST_F(AutoSpinSettingsWindow, ScreenReadersHearEveryControlAndEachSizeIsThePlainOneEnlarged) {
    SlotsWindow machine;
    engine::applyAutoSpinSettings({{25, 12.3}, 40});
    AutoSpinDialog d(&machine);
    d.show();
    EXPECT_EQ(boxTexts(&d), (std::vector<std::string>{"25", "12.30", "40"}));
    EXPECT_EQ(accessibleName(d.box(AutoSpinField::Spins)),
              "Spins before Auto Spin stops, 1 to 200");
    EXPECT_EQ(accessibleName(d.box(AutoSpinField::CreditFloor)),
              "Credit floor in dollars: stop at or below it, 0 for none");
    EXPECT_EQ(accessibleName(d.box(AutoSpinField::WinStop)),
              "Win stop value in whole dollars: wait for you after a win this large, 0 for none");
    EXPECT_EQ(accessibleName(d.okButton()), "OK");
    EXPECT_EQ(accessibleName(d.cancelButton()), "Cancel");
    EXPECT_EQ(d.caption(), "Auto Spin Settings");
    // A text box's caret blinks: the comparison wants a still picture.
    d.okButton()->setFocus();
    EXPECT_EQ(uitest::zoomsExactly(d), "");
}

// Switching Auto Spin on asks for the Win Stop Value afresh, from "0", whatever the
// settings hold: what the player confirms there is the value.
TEST_F(AutoSpinSettingsWindow, TheWinStopDialogAsksAfreshFromZero) {
    SlotsWindow machine;
    machine.show();
    std::vector<std::string> shown;
    for (std::int32_t value : {0, 75}) {
        machineState().WinStopValue = value;
        machineState().AutoSpinOn = 0;
        uitest::WhenShown<WinStopDialog> dialog([&shown](WinStopDialog* d) {
            shown.push_back(d->text());
            d->okButton()->click();
        });
        machine.autoSpinItem()->trigger();
        EXPECT_EQ(dialog.seen, 1);
        EXPECT_EQ(machineState().WinStopValue, 0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "0"}));
}

class AutoSpinSettingsKept : public AutoSpinSettingsWindow {
  protected:
    void TearDown() override {
        QFile::remove(ui::WindowPlaces("casino-tests", "kelto-autospin").fileName());
        AutoSpinSettingsWindow::TearDown();
    }
};

TEST_F(AutoSpinSettingsKept, TheSettingsComeBackInTheNextRun) {
    {
        ui::WindowPlaces places("casino-tests", "kelto-autospin");
        SlotsWindow machine;
        uitest::WhenShown<AutoSpinDialog> dialog([](AutoSpinDialog* d) {
            ASSERT_TRUE(active(d));
            fillIn("7", "0.05", "2147483647");
        });
        machine.autoSpinSettingsItem()->trigger();
        EXPECT_EQ(dialog.seen, 1);
    }
    engine::resetMachine();
    ui::WindowPlaces places("casino-tests", "kelto-autospin");
    restoreAutoSpinSettings();
    // The limits come back; the Win Stop Value is the machine's own, 0 at start.
    EXPECT_EQ(engine::autoSpinSettings(), (AutoSpinSettings{{7, 0.05}, 0}));
    // A hand-edited file's nonsense is read as the defaults, one value at a time.
    places.setValue("autoSpin/spins", "many");
    places.setValue("autoSpin/creditFloorCents", -100);
    engine::resetMachine();
    restoreAutoSpinSettings();
    EXPECT_EQ(engine::autoSpinSettings(), (AutoSpinSettings{{200, 0}, 0}));
}

} // namespace
