/*
 * Records each engine request as a named entry in `calls` and runs the test's hooks. Frame and
 * event hooks run after the frame is recorded. The Payoffs window runs the test's handler or
 * otherwise takes the win at once, so a spin settles without a real dialog.
 */
#include "fake_view.h"

#include "engine/settle.h"

#include <algorithm>

namespace enginetest {

void FakeView::drawSpinFrame(int frame) {
    frames.push_back(frame);
    if (onFrame)
        onFrame(frame);
}

void FakeView::processEvents() {
    if (onEvents)
        onEvents();
}

// Stores the face by the button's integer value.
void FakeView::setButtonFace(engine::MachineButton button, engine::ButtonFace face) {
    buttonFaces[int(button)] = int(face);
    log("face " + std::to_string(int(button)) + " " + std::to_string(int(face)));
}

void FakeView::showMessage(const std::string& title, const std::string& text,
                           engine::MessageIcon icon) {
    messages.push_back({title, text, icon});
    log("message " + title);
}

void FakeView::showPayoffs() {
    ++payoffsShown;
    log("payoffs");
    if (onPayoffs)
        onPayoffs();
    else
        engine::takeWin();
}

std::string FakeView::askWinStopValue() {
    log("win stop dialog");
    return winStopAnswer;
}

int FakeView::count(const std::string& call) const {
    return int(std::count(calls.begin(), calls.end(), call));
}

} // namespace enginetest
