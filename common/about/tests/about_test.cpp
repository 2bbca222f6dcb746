#include "about/about_window.h"
#include "about/maker.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

using about::AboutWindow;

namespace {
about::AboutInfo kelto() {
    return {"About Kelto", "Kelto v4.3", "Kelto is a slot machine.\r\n\r\nNotice.",
            raster::Picture(32, 32)};
}
} // namespace

TEST(About, ButtonsSwitchTheTextAndOkIsTheDefault) {
    AboutWindow w(kelto());
    EXPECT_EQ(w.caption(), "About Kelto");
    EXPECT_EQ(w.text(), "Kelto is a slot machine.\n\nNotice.");
    EXPECT_TRUE(w.button(3)->isDefault());
    w.button(1)->click();
    EXPECT_NE(w.text().find("555-0100"), std::string::npos);
    EXPECT_NE(w.text().find('\t'), std::string::npos);
    w.button(2)->click();
    EXPECT_NE(w.text().find("\n\n     https://www.example.com/"), std::string::npos);
    w.button(0)->click();
    EXPECT_EQ(w.text(), "Kelto is a slot machine.\n\nNotice.");
}

// "Orders:", "International:", "Fax:", "Web:" and "E-mail:" are followed by their
// values in one straight column.
TEST(About, CompanyValuesLineUp) {
    AboutWindow w(kelto());
    w.show();
    w.button(1)->click();
    QPlainTextEdit* area = w.textArea();
    QTextCursor cursor(area->document());
    std::set<int> columns;
    int lines = 0;
    for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next()) {
        const int tab = int(b.text().indexOf('\t'));
        if (tab < 0)
            continue;
        ++lines;
        cursor.setPosition(b.position() + tab + 1);
        columns.insert(area->cursorRect(cursor).left());
    }
    EXPECT_EQ(lines, 6);
    EXPECT_EQ(columns.size(), 1u) << "values start at " << columns.size() << " different places";
}

TEST(About, LongTitlesShrinkToEightPoints) {
    struct Case {
        const char* title;
        double points;
    } cases[] = {
        {"Kelto v4.3", 12},
        {"12345678901234567890", 12},
        {"ZUNO Video Blackjack 4.1", 8},
        {"  Kelto v4.3   ", 12},
    };
    for (auto c : cases)
        EXPECT_EQ(about::aboutTitlePoints(c.title), c.points) << c.title;
}

TEST(About, OkHidesAndEndsTheModalShow) {
    AboutWindow w(kelto());
    QTimer::singleShot(10, [&] { w.button(3)->click(); });
    w.showModal();
    EXPECT_FALSE(w.isVisible());
}

TEST(Catalog, ClickingAProgramShowsItsDescription) {
    about::CatalogWindow w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.selected(), 0);
    EXPECT_NE(w.description().find("Kelto"), std::string::npos);
    QTest::mouseClick(w.client(), Qt::LeftButton, {}, QPoint(60, 44 + 44 + 10));
    EXPECT_EQ(w.selected(), 1);
    EXPECT_NE(w.description().find("two-deck shoe"), std::string::npos);
    QTest::mouseClick(w.client(), Qt::LeftButton, {}, QPoint(60, 230));
    EXPECT_EQ(w.selected(), 1) << "a click below the list changes nothing";
}
