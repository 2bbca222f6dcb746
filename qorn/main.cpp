// ZUNO Video Blackjack.
#include "qorn/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return qorn::Main();
}
