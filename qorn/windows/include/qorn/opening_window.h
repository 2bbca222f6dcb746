// The opening screen: two cards forming a blackjack, a caption that cycles
// every two seconds, and Help, About, Catalog and Quit. A click on the cards
// opens the table; closing the table brings this screen back.
#pragma once

#include "qorn/table_window.h"
#include "ui/controls.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <QPointer>
#include <array>
#include <string>

namespace qorn {

// The caption that follows `caption` in the cycle; any other text stays.
std::string nextCaption(const std::string& caption);
// The caption the screen opens with: the maker's name and "Presents".
std::string firstCaption();

// The sensitive rectangle over the two cards, in client pixels.
bool overTheCards(int x, int y);

class Opening : public ui::Window {
    Q_OBJECT
  public:
    Opening();
    ~Opening() override;

    void openTable();
    void showAboutWindow();
    // The cycling caption as set (lines joined by CR LF).
    const std::string& caption() const { return caption_; }
    TableWindow* table() const { return table_; }

    ui::Label* clickPrompt = nullptr;                // "Click on cards to begin"
    ui::Label* captionLabel = nullptr;               // the cycling caption
    std::array<ui::PictureButton*, 4> sideButtons{}; // Help, About, Catalog, Quit
    // The strategy chart, right of the cards (clear of their sensitive rectangle).
    ui::PictureButton* strategyButton = nullptr;
    ui::Timer captionTimer;

  protected:
    void onPaint() override;
    void onMouseDown(int buttons, int x, int y) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void describeControls();
    void setCaptionText(const std::string& caption);
    void pressF1();

    std::string caption_;
    QPointer<TableWindow> table_;
};

} // namespace qorn
