// Options > Banner Text: the dialog that edits the banner's text, and the menu
// handler that stores the text in the banner file.
#pragma once

#include "ui/controls.h"
#include "ui/window.h"

#include <string>

namespace display {

class CustomBanner : public ui::Window {
    Q_OBJECT
  public:
    // Shows the current banner text in the box: of a banner file longer than a strip
    // can ever show, the start that was read (kMaxBannerChars), which OK then stores.
    explicit CustomBanner(QWidget* owner = nullptr);
    ui::TextArea* textBox() const { return text_; }
    ui::Button* okButton() const { return ok_; }
    // What OK accepted, as banner bytes; empty until OK is pressed.
    const std::string& source() const { return source_; }
    bool accepted() const { return accepted_; }

  protected:
    bool onCloseRequest() override { return false; } // no close box: OK answers
    // Enter presses OK, as in any dialog with a default button; Ctrl+Enter starts a new line.
    // Escape leaves, as Cancel would: the banner keeps its text.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onKeyDown(int key) override;

  private:
    void okClick();
    ui::TextArea* text_ = nullptr;
    ui::Button* ok_ = nullptr;
    std::string source_;
    bool accepted_ = false;
};

// The typed text (UTF-8) as the banner stores it: Windows-1252 bytes, surrounding
// blanks removed, line breaks as CR LF, and 20 blanks of run-out at the end.
std::string bannerSourceFrom(const std::string& typed);
// The stored text as the box shows it.
std::string bannerTextForEditing(const std::string& bytes);

// Click of Options > Banner Text. Returns false when the banner file could not be
// written; the player has then been told and the old text keeps running.
bool bannerTextClick(QWidget* owner);

} // namespace display
