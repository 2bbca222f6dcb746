// GoogleTest entry for tests that need a QApplication (offscreen in CI). --update
// writes the reference pictures anew (reference_picture.h).
#include "reference_picture.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string_view>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--update") {
            uitest::updatingReferences() = true;
            for (int k = i; k + 1 < argc; ++k)
                argv[k] = argv[k + 1];
            --argc;
            break;
        }
    // Settings the tests keep (window places) go to a folder of their own, never
    // into the player's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // Qt's offscreen screen is 800 x 800; the tests' is 3840 x 2160, room for every
    // window at three times, as a large monitor has.
    // Readable by all: permission tests run this program again as another user.
    QTemporaryDir screens;
    QFile::setPermissions(screens.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther |
                                              QFile::ReadGroup | QFile::ExeGroup);
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QFile screen(screens.filePath("offscreen.json"));
        if (screen.open(QIODevice::WriteOnly)) {
            screen.write(R"({"screens": [{"name": "Test screen", "x": 0, "y": 0,
                "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96,
                "dpr": 1}]})");
            screen.close();
            screen.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                  QFile::ReadGroup);
            platform = "offscreen:configfile=" + screen.fileName().toLocal8Bit();
        }
    }
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
