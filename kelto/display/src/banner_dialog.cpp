/*
 * Turns typed banner text into stored bytes and back, and runs the dialog that edits it.
 * bannerSourceFrom normalises line breaks to CRLF, trims blanks, converts to Windows-1252 and
 * appends 20 blanks. bannerTextForEditing undoes the conversion and the CRLF breaks for display.
 * CustomBanner catches keys in its text area: Enter presses OK, Ctrl+Enter inserts a line break
 * and Escape closes without accepting. bannerTextClick blanks the strip, runs the dialog modally
 * and either revives the old text or stores the new one.
 */
#include "display/banner_dialog.h"

#include "core/text.h"
#include "display/banner.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "engine/machine_state.h"
#include "ui/dialogs.h"

#include <QKeyEvent>
#include <memory>

namespace display {

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The next search starts after the inserted text, so a replacement that contains `from` is not
    // rescanned. Replacing "\n" with "\r\n" at 4 resumes the search at 6.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::string bannerSourceFrom(const std::string& typed) {
    // CRLF pairs are collapsed first so that the later "\n" to "\r\n" step never produces
    // "\r\r\n".
    const std::string oneBreakKind = replaceAll(typed, "\r\n", "\n");
    // The 20 blanks are added after the trim, so they survive it.
    return core::toWindows1252(replaceAll(core::trimBlanks(oneBreakKind), "\n", "\r\n")) +
           std::string(20, ' ');
}

std::string bannerTextForEditing(const std::string& bytes) {
    return replaceAll(core::fromWindows1252(bytes), "\r\n", "\n");
}

CustomBanner::CustomBanner(QWidget* owner) : ui::Window(ui::twips(7365), ui::twips(2250), owner) {
    setCaption("Change the Banner Text");
    setBorder(ui::Border::FixedDialog, false, false);
    setBackground(raster::rgb(255, 255, 255));
    font = raster::Font{"MS Sans Serif", 8.25, true};
    text_ =
        new ui::TextArea(this, ui::twips(240), ui::twips(120), ui::twips(6855), ui::twips(1455));
    text_->setFont(raster::Font{"MS Sans Serif", 12, false});
    // The stored bytes are shown with LF breaks, as the text area expects.
    text_->setText(bannerTextForEditing(engine::machineState().BannerText));
    // The filter lets eventFilter see key presses before the text area handles them.
    text_->installEventFilter(this);
    ok_ = new ui::Button(this, ui::twips(1440), ui::twips(1680), ui::twips(4455), ui::twips(495),
                         "&OK");
    ok_->setFont(raster::Font{"MS Sans Serif", 12, true});
    ok_->setDefault(true);
    ok_->onClick = [this] { okClick(); };
    text_->setFocus();
    centreOnScreen();
}

void CustomBanner::okClick() {
    // The source is captured before hide, so accepted() and source() stay readable after showModal
    // returns.
    source_ = bannerSourceFrom(text_->text());
    accepted_ = true;
    hide();
}

bool CustomBanner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The event is consumed with true, so the text area never inserts its own break for Enter.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier)
                text_->insertPlainText("\n");
            else
                ok_->click();
            return true;
        }
        // Escape closes only without modifiers and leaves accepted_ false, so the edit is dropped.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            hide();
            return true;
        }
    }
    // Every other event goes to the base window.
    return ui::Window::eventFilter(watched, event);
}

void CustomBanner::onKeyDown(int key) {
    // With OK holding the keyboard: the dialog has no Cancel to press, so Escape is it.
    if (key == Qt::Key_Escape)
        hide();
}

// Returns false only when the accepted text could not be written; a cancelled dialog returns true.
bool bannerTextClick(QWidget* owner) {
    // A running ticker scrolls a blank band until the new text is built.
    Graphics().Banner.fill(paletteColour(9));
    auto dialog = std::make_unique<CustomBanner>(owner);
    dialog->showModal();
    if (!dialog->accepted()) {
        engine::machineState().BannerFlag = 0; // nothing typed: bring the old text back
        return true;
    }
    const std::string source = dialog->source();
    // The dialog is freed before the write and any message box.
    dialog.reset();
    if (storage::storeBannerText(source))
        return true;
    ui::messageBox(
        owner, "Banner Text",
        "The banner file " + storage::bannerFilePath() +
            " could not be written.  The banner keeps its old text; check that the folder can be "
            "written to and that nothing else holds the file.",
        ui::MessageIcon::Exclamation);
    return false;
}

} // namespace display
