// What the player reads about where kelto keeps its files agrees with where it keeps
// them: the saved games in the player's own folder once installed, and the window
// places, the size and the coach in the settings file that the program opens.
#include <QFile>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string read(const std::string& path) {
    QFile file(QString::fromStdString(std::string(KELTO_SOURCE_DIR) + "/" + path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// The text of a manual page's section, from its ".SH NAME" line to the next one.
std::string section(const std::string& page, const std::string& name) {
    const std::size_t from = page.find(".SH " + name + "\n");
    if (from == std::string::npos)
        return {};
    return page.substr(from, page.find("\n.SH ", from + 1) - from);
}

TEST(Documents, SayWhereKeltoKeepsItsFiles) {
    // Where the program's settings (ui::WindowPlaces "casino", "kelto") live.
    const std::string conf = "~/.config/casino/kelto.conf";
    const std::string files = section(read("doc/man/kelto.6"), "FILES");
    const std::string manual = read("assets/help/KELTO.html");
    const std::string readme = read("README.md");
    ASSERT_FALSE(files.empty());
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(readme.empty());
    struct Claim {
        const char* where;
        const std::string& text;
        std::string says;
        bool said;
    };
    const Claim claims[] = {
        {"kelto(6) FILES", files, ".I " + conf, true},
        {"kelto(6) FILES", files, "KELTO.SAV", true},
        {"KELTO.html", manual, "~/.local/share/kelto", true},
        {"KELTO.html", manual, "the program folder", false},
        {"README", readme, "`~/.config/casino/kelto.conf`", true},
        {"README", readme, "Game options are not kept", false},
    };
    for (const Claim& c : claims)
        EXPECT_EQ(c.text.find(c.says) != std::string::npos, c.said)
            << c.where << (c.said ? " does not say " : " says ") << c.says;
}

} // namespace
