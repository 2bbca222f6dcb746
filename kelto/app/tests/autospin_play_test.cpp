// Auto Spin Settings played through the real windows on a real X server, at 1x and
// 2x: the menu item, the dialog by keys, then a chain of spins that ends at the
// player's limit and says so. Every step is looked at as the player sees it.
#include "app/menus.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/random.h"
#include "core/sound.h"
#include "display/autospin_dialog.h"
#include "display/slots_window.h"
#include "display/winstop_dialog.h"
#include "engine/controls.h"
#include "engine/machine_state.h"
#include "play_check.h"
#include "played_machine.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using display::AutoSpinDialog;
using display::SlotsWindow;
using engine::machineState;
using uitest::Script;
using uitest::shownWindowOf;

// Every draw stops every wheel on Lemon: nothing pays, so no Payoffs window waits.
constexpr double kAllLemons = (15 + 0.5) / 20;

void writeSteps(Script& script, SlotsWindow& m) {
    auto typeInto = [](const std::vector<int>& keys) {
        return [keys] {
            auto* d = shownWindowOf<AutoSpinDialog>();
            for (int k : keys)
                uitest::key(*d, k);
        };
    };
    script.step("the machine", [] {});
    script.step("the banner off", [&m] {
        EXPECT_TRUE(uitest::chooseMenu(m, {"Options", "Banner", "Off"}));
    });
    script.step(
        "Auto Spin Settings",
        [&m] {
            EXPECT_TRUE(uitest::chooseMenu(m, {"Auto Play", "Auto Spin Settings..."}));
        },
        uitest::shows<AutoSpinDialog>());
    // At 2x the keys reach the box through the enlarging view: a step ends once the
    // box holds what was typed.
    auto boxHolds = [](engine::AutoSpinField field, const std::string& text) {
        return [field, text] {
            auto* d = shownWindowOf<AutoSpinDialog>();
            return d && d->box(field)->text() == text;
        };
    };
    script.step("three spins typed", typeInto({Qt::Key_3}),
                boxHolds(engine::AutoSpinField::Spins, "3"));
    script.step("past the floor to a win stop of 500",
                typeInto({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_5, Qt::Key_0, Qt::Key_0}),
                boxHolds(engine::AutoSpinField::WinStop, "500"));
    script.step("OK by Enter", typeInto({Qt::Key_Return}),
                [&script] { return script.idle() && !shownWindowOf<AutoSpinDialog>(); });
    script.step(
        "Auto Spin asks for its win stop",
        [&m] {
            EXPECT_TRUE(uitest::chooseMenu(m, {"Auto Play", "Auto Spin"}));
        },
        uitest::shows<display::WinStopDialog>());
    script.step("the win stop confirmed", [] {
        auto* d = shownWindowOf<display::WinStopDialog>();
        EXPECT_EQ(d->text(), "0") << "switching Auto Spin on asks afresh, from 0";
        uitest::click(*d, d->okButton());
    });
    script.step("bet one", [&m] { uitest::click(m, m.machineButton(1)); });
    // The message is looked at and answered with OK by the script itself.
    script.step(
        "spin: the chain runs to its limit", [&m] { uitest::click(m, m.machineButton(0)); },
        [&script] { return script.idle() && machineState().SpinReady == 1; });
}

TEST(AutoSpinSettingsPlayed, TheChainStopsWhereThePlayerSaid) {
    core::RecordingSoundPlayer sounds;
    core::ManualClock clock;
    core::ScriptedRandom draws;
    draws.setFallback(kAllLemons);
    std::vector<uitest::Exception> stale;
    for (const QRect& place : display::lastBetPlaces())
        stale.push_back({"Kelto Video Slots", place,
                         "settlement clears the wager without drawing it: the wager readout and "
                         "the coin stacks show the bet just played until the next bet",
                         [] { return machineState().Wager == 0; }});
    uitest::PlayCheck check(stale, {});
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        PlayedMachine run(zoom, sounds, clock, draws);
        ASSERT_EQ(run.fault(), "");
        SlotsWindow& machine = run.window();
        std::vector<std::string> looked;
        Script script;
        writeSteps(script, machine);
        check.startRun(zoom);
        EXPECT_TRUE(script.play([&](const std::string& step) {
            looked.push_back(step);
            check.look(step);
        })) << script.failure();
        const std::string told =
            "spin: the chain runs to its limit: the message \"Auto Spin stopped: 3 spins played.\"";
        EXPECT_EQ(std::count(looked.begin(), looked.end(), told), 1);
        EXPECT_EQ(machineState().SpinCount, 3);
        EXPECT_EQ(machineState().AutoSpinOn, 0);
        EXPECT_FALSE(machine.autoSpinItem()->isChecked());
        EXPECT_EQ(engine::autoSpinSettings(), (engine::AutoSpinSettings{{3, 0}, 0}));
    }
    ui::setZoom(1);
    for (const std::string& f : check.faults())
        ADD_FAILURE() << f;
}

} // namespace
