#include "display/load_save_dialog.h"

#include "core/text.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace display {

namespace {

using ui::twips;

const raster::Rgb kGrey = raster::rgb(192, 192, 192);
const raster::Rgb kBlue = raster::rgb(0, 0, 255);
const int kColumnX[2] = {120, 2400};
const int kRowY[5] = {600, 1080, 1560, 2040, 2520};

// A name is shown as typed: an ampersand is not an access key here.
QString caption(QString name) {
    return name.replace('&', "&&");
}

// The width a button's label has: the button's less the style's margins, measured
// around a wide sample that passes the style's minimum width.
int labelWidth(const ui::Button* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QSize sample(1000, button->fontMetrics().height());
    const QSize outer =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, sample, button);
    return button->width() - (outer.width() - sample.width());
}

// A centred caption wider than its button loses both ends, so a name that does not
// fit keeps its start and ends in an ellipsis; the whole name is in the tooltip.
void showName(ui::Button* button, const std::string& name) {
    const QString whole = QString::fromStdString(name);
    const QString shown =
        button->fontMetrics().elidedText(whole, Qt::ElideRight, labelWidth(button));
    button->setText(caption(shown));
    button->setToolTip(shown == whole ? QString() : whole);
}

} // namespace

LoadSaveDialog::LoadSaveDialog(SaveDialogMode mode, const std::array<std::string, 10>& names,
                               QWidget* owner)
    : ui::Window(twips(4680), twips(4095), owner), mode_(mode), names_(names) {
    setCaption(mode == SaveDialogMode::Save ? "Save a Game" : "Load a Game");
    setBorder(ui::Border::FixedDialog, false, false);
    setBackground(kGrey);
    font = raster::Font{"MS Sans Serif", 8.25, true};

    for (int slot = 0; slot < 10; ++slot) {
        auto* button = new ui::Button(this, twips(kColumnX[slot / 5]), twips(kRowY[slot % 5]),
                                      twips(2175), twips(375), "");
        button->setFont(raster::Font{"MS Sans Serif", 8.25, false});
        showName(button, names[std::size_t(slot)]);
        button->setAutoDefault(false);
        button->onClick = [this, slot] { slotClick(slot); };
        slots_[std::size_t(slot)] = button;
    }

    nameLabel_ =
        new ui::Label(this, twips(120), twips(120), twips(1935), twips(375), "Name of Game:");
    nameLabel_->setFont(raster::Font{"MS Sans Serif", 9.75, true});
    nameLabel_->setColour(kBlue);
    nameLabel_->setWordWrap(false);
    nameLabel_->hide();

    nameBox_ = new ui::TextBox(this, twips(2160), twips(120), twips(2415), twips(285));
    nameBox_->setSelectOnFocus(true);
    nameBox_->hide();

    cancel_ = new ui::Button(this, twips(360), twips(3360), twips(1695), twips(495), "&Cancel");
    cancel_->setDefault(true);
    cancel_->onClick = [this] { hide(); };

    ok_ = new ui::Button(this, twips(2640), twips(3360), twips(1695), twips(495), "&OK");
    ok_->setAutoDefault(false);
    ok_->onClick = [this] { okClick(); };
    ok_->hide();
    // A window of this kind has no dialog default handling: Enter in the name box is OK,
    // and Escape, wherever the keyboard is, Cancel.
    connect(nameBox_, &QLineEdit::returnPressed, ok_, &QPushButton::click);
    setEscapeButton(cancel_);
    // The keyboard starts with the window itself, not on slot 1 unseen, so the first
    // Tab shows it on slot 1 and goes on through the slots in order.
    setFocus();

    centreOnScreen();
}

void LoadSaveDialog::slotClick(int slot) {
    if (mode_ == SaveDialogMode::Load) {
        loadSlot_ = slot;
        hide();
        return;
    }
    saveSlot_ = slot;
    nameLabel_->show();
    nameBox_->setText(names_[std::size_t(slot)]);
    nameBox_->show();
    ok_->show();
    cancel_->setDefault(false);
    ok_->setDefault(true);
    nameBox_->setFocus();
    nameBox_->selectAll();
}

void LoadSaveDialog::okClick() {
    const std::string name = core::trimBlanks(nameBox_->text());
    // An empty name closes the dialog without saving, as Cancel would.
    if (!name.empty() && saveSlot_ >= 0 && onSave)
        onSave(saveSlot_, name);
    hide();
}

} // namespace display
