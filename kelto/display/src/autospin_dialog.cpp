#include "display/autospin_dialog.h"

#include "display/drawing.h"
#include "engine/machine_state.h"
#include "ui/dialogs.h"
#include "ui/places.h"

#include <QLineEdit>
#include <QString>
#include <memory>

namespace display {

using ui::twips;

namespace {

// The Win Stop Value dialog's look: white text and yellow captions on blue, the
// numbers large and bold in borderless boxes.
const raster::Font kTextFont{"MS Sans Serif", 9.75, false};
const raster::Font kCaptionFont{"MS Sans Serif", 13.5, true};
const raster::Font kBoxFont{"MS Sans Serif", 13.5, true};

struct Row {
    const char* caption;
    const char* spoken; // what a screen reader says of the box
};
constexpr std::array<Row, 3> kRows{{
    {"Spins (1 to 200):", "Spins before Auto Spin stops, 1 to 200"},
    {"Credit Floor $:", "Credit floor in dollars: stop at or below it, 0 for none"},
    {"Win Stop Value $:",
     "Win stop value in whole dollars: wait for you after a win this large, 0 for none"},
}};

const QString kSpinsKey = QStringLiteral("autoSpin/spins");
const QString kFloorKey = QStringLiteral("autoSpin/creditFloorCents");

// A whole number kept under `key` within [lo, hi], or `fallback`.
qlonglong keptNumber(const ui::WindowPlaces& places, const QString& key, qlonglong lo, qlonglong hi,
                     qlonglong fallback) {
    bool ok = false;
    const qlonglong v = places.value(key).toString().toLongLong(&ok);
    return ok && v >= lo && v <= hi ? v : fallback;
}

} // namespace

AutoSpinDialog::AutoSpinDialog(QWidget* owner)
    : ui::Window(ui::twips(7410), ui::twips(3510), owner) {
    setCaption("Auto Spin Settings");
    setBorder(ui::Border::FixedDialog, false, true);
    setBackground(paletteColour(9));
    auto* text = new ui::Label(
        this, twips(120), twips(120), twips(7170), twips(855),
        "Auto Spin stops by itself after this many spins or when your credits fall to the "
        "credit floor or below.  After a win of at least the Win Stop Value it waits for "
        "you.  Enter 0 for no credit floor or no win stop.");
    text->setFont(kTextFont);
    text->setColour(paletteColour(15));

    const engine::AutoSpinSettings now = engine::autoSpinSettings();
    const std::array<std::string, 3> texts{engine::spinsText(now), engine::creditFloorText(now),
                                           engine::winStopText(now)};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const int y = 1080 + 600 * int(i);
        auto* caption = new ui::Label(this, 0, twips(y), twips(3615), twips(495), kRows[i].caption);
        caption->setFont(kCaptionFont);
        caption->setColour(paletteColour(14));
        caption->setAlign(ui::Align::Right);
        caption->setWordWrap(false);
        auto* box = new ui::TextBox(this, twips(3720), twips(y), twips(2175), twips(495), texts[i]);
        box->setFont(kBoxFont);
        box->setBorderless(true);
        box->setAlign(ui::Align::Right);
        box->setSelectOnFocus(true);
        box->setAccessibleName(QString::fromUtf8(kRows[i].spoken));
        caption->setBuddy(box);
        // Enter in any box is OK, as in the Win Stop Value dialog.
        connect(box, &QLineEdit::returnPressed, this, [this] { ok_->click(); });
        boxes_[i] = box;
    }

    ok_ = new ui::Button(this, twips(6120), twips(1080), twips(1215), twips(1095), "&OK");
    ok_->setFont(kCaptionFont);
    ok_->setDefault(true);
    ok_->onClick = [this] { okClick(); };
    cancel_ = new ui::Button(this, twips(6120), twips(2280), twips(1215), twips(1095), "&Cancel");
    cancel_->setFont(kCaptionFont);
    cancel_->setAutoDefault(false);
    cancel_->onClick = [this] { hide(); };
    setEscapeButton(cancel_);
    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
    setTabOrder(boxes_[2], ok_);
    setTabOrder(ok_, cancel_);
    boxes_[0]->setFocus();
    centreOnScreen();
}

void AutoSpinDialog::okClick() {
    const engine::AutoSpinSettingsReading reading =
        engine::readAutoSpinSettings(boxes_[0]->text(), boxes_[1]->text(), boxes_[2]->text());
    if (!reading.settings) {
        // Everything typed stays; the keyboard goes back to the box at fault.
        ui::messageBox(this, "Auto Spin Settings", reading.problem, ui::MessageIcon::Exclamation);
        // The message's closing may leave the keyboard with no window at all.
        activateWindow();
        ui::TextBox* bad = box(reading.badField);
        bad->setFocus();
        bad->selectAll();
        return;
    }
    engine::applyAutoSpinSettings(*reading.settings);
    accepted_ = true;
    hide();
}

bool autoSpinSettingsClick(QWidget* owner) {
    auto dialog = std::make_unique<AutoSpinDialog>(owner);
    dialog->showModal();
    if (!dialog->accepted())
        return false;
    keepAutoSpinSettings();
    return true;
}

void keepAutoSpinSettings() {
    ui::WindowPlaces* places = ui::WindowPlaces::current();
    if (!places)
        return;
    const engine::AutoSpinSettings s = engine::autoSpinSettings();
    places->setValue(kSpinsKey, s.limits.spins);
    places->setValue(kFloorKey, qlonglong(s.limits.creditFloor.cents()));
}

void restoreAutoSpinSettings() {
    const ui::WindowPlaces* places = ui::WindowPlaces::current();
    if (!places)
        return;
    const engine::AutoSpinSettings defaults;
    engine::AutoSpinSettings s;
    s.limits.spins =
        int(keptNumber(*places, kSpinsKey, 1, engine::kAutoSpinMaxSpins, defaults.limits.spins));
    s.limits.creditFloor = engine::Money::fromCents(
        keptNumber(*places, kFloorKey, 0, engine::kAutoSpinMaxFloor.cents(), 0));
    s.winStopValue = engine::machineState().WinStopValue; // asked afresh at every switch-on
    engine::applyAutoSpinSettings(s);
}

} // namespace display
