// The Load/Save dialog's layout and its two modes. With KELTO_DIALOG_PICTURES set
// to a folder, the test also leaves load_dialog.png and save_dialog.png there.
#include "display/load_save_dialog.h"
#include "storage/saved_game.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

using display::LoadSaveDialog;
using display::SaveDialogMode;

namespace {

std::array<std::string, 10> slotNames() {
    std::array<std::string, 10> names;
    for (int i = 0; i < 10; ++i)
        names[std::size_t(i)] = storage::freshSlotName(i);
    names[3] = "Tom & Jerry's big night";
    return names;
}

void keepPicture(LoadSaveDialog& d, const char* file) {
    const char* folder = std::getenv("KELTO_DIALOG_PICTURES");
    if (folder)
        d.grab().save(QString::fromStdString(std::string(folder) + "/" + file));
}

} // namespace

TEST(LoadSaveDialog, SlotButtonsStandInTwoColumnsOfFive) {
    LoadSaveDialog d(SaveDialogMode::Load, slotNames());
    EXPECT_EQ(d.caption(), "Load a Game");
    EXPECT_EQ(d.clientWidth(), 312);
    EXPECT_EQ(d.clientHeight(), 273);
    for (int slot = 0; slot < 10; ++slot) {
        const QRect r = d.slotButton(slot)->geometry();
        EXPECT_EQ(r, QRect(slot < 5 ? 8 : 160, 40 + 32 * (slot % 5), 145, 25)) << "slot " << slot;
        EXPECT_FALSE(d.slotButton(slot)->font().bold());
    }
    EXPECT_EQ(d.cancelButton()->geometry(), QRect(24, 224, 113, 33));
    EXPECT_EQ(d.okButton()->geometry(), QRect(176, 224, 113, 33));
    EXPECT_TRUE(d.cancelButton()->isDefault());
    EXPECT_TRUE(d.nameLabel()->isHidden());
    EXPECT_TRUE(d.nameBox()->isHidden());
    EXPECT_TRUE(d.okButton()->isHidden());
    // An ampersand in a name is shown, not taken as an access key.
    EXPECT_EQ(d.slotButton(3)->text().toStdString(), "Tom && Jerry's big night");
    d.show();
    keepPicture(d, "load_dialog.png");
}

TEST(LoadSaveDialog, SaveSlotOffersItsNameForEditing) {
    LoadSaveDialog d(SaveDialogMode::Save, slotNames());
    EXPECT_EQ(d.caption(), "Save a Game");
    int savedSlot = -1;
    std::string savedName;
    d.onSave = [&](int slot, const std::string& name) { savedSlot = slot, savedName = name; };
    d.show();
    d.slotButton(3)->click();
    EXPECT_EQ(d.nameBox()->text(), "Tom & Jerry's big night");
    EXPECT_FALSE(d.nameLabel()->isHidden());
    EXPECT_FALSE(d.nameBox()->isHidden());
    EXPECT_FALSE(d.okButton()->isHidden());
    EXPECT_TRUE(d.okButton()->isDefault());
    EXPECT_FALSE(d.cancelButton()->isDefault());
    EXPECT_EQ(d.nameBox()->selectedText(), d.nameBox()->QLineEdit::text())
        << "typing replaces the name";
    d.slotButton(8)->click(); // another slot takes over
    EXPECT_EQ(d.nameBox()->text(), "Game Slot #9");
    keepPicture(d, "save_dialog.png");
    d.nameBox()->setText(" Evening ");
    d.okButton()->click();
    EXPECT_EQ(savedSlot, 8);
    EXPECT_EQ(savedName, "Evening");
    EXPECT_FALSE(d.isVisible());
}

// A name wider than its button shows how it starts and ends in an ellipsis; the
// whole name is in the button's tooltip and in the name box when it is picked.
TEST(LoadSaveDialog, LongNamesShowTheirStart) {
    auto names = slotNames();
    const std::string longName =
        "My first game with a name that is far t"; // 40 characters, as saved
    names[0] = longName;
    names[5] = "Rock & roll, blackjack & slots all night"; // ampersands in a long name
    LoadSaveDialog d(SaveDialogMode::Save, names);
    d.show();
    for (const int slot : {0, 5}) {
        const ui::Button* button = d.slotButton(slot);
        const QString shown = button->text();
        const QString whole = QString::fromStdString(names[std::size_t(slot)]);
        EXPECT_LE(button->sizeHint().width(), button->width())
            << "\"" << shown.toStdString() << "\" fits";
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(whole.startsWith(shown.left(12).replace("&&", "&"))) << shown.toStdString();
        EXPECT_EQ(button->toolTip(), whole);
    }
    EXPECT_EQ(d.slotButton(5)->text().left(7), "Rock &&")
        << "an ampersand is still shown, not an access key";
    EXPECT_EQ(d.slotButton(1)->text(), "Game Slot #2");
    EXPECT_TRUE(d.slotButton(1)->toolTip().isEmpty());
    d.slotButton(0)->click();
    EXPECT_EQ(d.nameBox()->text(), longName);
    keepPicture(d, "long_names.png");
}

// Shown and holding the keyboard, as the player sees it.
void showActive(LoadSaveDialog& d) {
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}

// From the opening, Tab goes through the slots in order, slot 1 first, then Cancel.
TEST(LoadSaveDialog, TabFromTheStartReachesSlotOneFirst) {
    for (const SaveDialogMode mode : {SaveDialogMode::Save, SaveDialogMode::Load}) {
        LoadSaveDialog d(mode, slotNames());
        SCOPED_TRACE(d.caption());
        showActive(d);
        for (int slot = 0; slot < 10; ++slot) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), d.slotButton(slot)) << "Tab " << slot + 1;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.cancelButton());
    }
}

// Escape presses Cancel wherever the keyboard is, the name box included: nothing is
// saved or loaded.
TEST(LoadSaveDialog, EscapeIsCancel) {
    struct Case {
        const char* name;
        SaveDialogMode mode;
        int slotFirst; // a slot clicked before Escape, or -1
    } cases[] = {
        {"Save at the opening", SaveDialogMode::Save, -1},
        {"Save with a name being typed", SaveDialogMode::Save, 2},
        {"Load at the opening", SaveDialogMode::Load, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSaveDialog d(c.mode, slotNames());
        bool saved = false;
        d.onSave = [&saved](int, const std::string&) { saved = true; };
        showActive(d);
        if (c.slotFirst >= 0) {
            d.slotButton(c.slotFirst)->click();
            ASSERT_EQ(QApplication::focusWidget(), d.nameBox());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(saved);
        EXPECT_EQ(d.loadSlot(), -1);
    }
}
