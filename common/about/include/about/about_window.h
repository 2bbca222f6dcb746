// The About window both programs show, and the maker's catalog of programs.
#pragma once

#include "ui/controls.h"
#include "ui/window.h"

#include <memory>
#include <string>
#include <vector>

namespace about {

struct AboutInfo {
    std::string caption;     // "About Kelto"
    std::string nameVersion; // "Kelto v4.3"
    std::string blurb;       // the program's description
    raster::Picture icon;    // 32 x 32
};

// Name and version in 12 point bold, or 8 point when longer than 20 characters.
double aboutTitlePoints(const std::string& nameVersion);

class AboutWindow : public ui::Window {
    Q_OBJECT
  public:
    AboutWindow(const AboutInfo& info, QWidget* owner = nullptr);
    enum class Page { Program, Company, Internet };
    void showPage(Page page);
    std::string text() const { return text_->text(); }
    ui::TextArea* textArea() const { return text_; }
    ui::Label* title() const { return title_; }
    ui::Button* button(int i) const { return buttons_[i]; }

  private:
    AboutInfo info_;
    ui::Label* title_ = nullptr;
    ui::TextArea* text_ = nullptr;
    ui::Button* buttons_[4] = {};
};

// Opens the About window modally and destroys it when it hides.
void showAbout(const AboutInfo& info, QWidget* owner);

struct CatalogEntry {
    std::string name;
    std::string description;
    raster::Picture icon;
};

// The maker's programs: Kelto Video Slots and ZUNO Video Blackjack.
std::vector<CatalogEntry> catalogEntries();

class CatalogWindow : public ui::Window {
    Q_OBJECT
  public:
    explicit CatalogWindow(QWidget* owner = nullptr);
    void select(int index);
    int selected() const { return selected_; }
    std::string description() const { return description_->text(); }

  protected:
    void onPaint() override;
    void onMouseDown(int buttons, int x, int y) override;

  private:
    std::vector<CatalogEntry> entries_;
    int selected_ = -1;
    ui::TextArea* description_ = nullptr;
};

// Opens the catalog modally and destroys it when it hides.
void showCatalog(QWidget* owner);

} // namespace about
