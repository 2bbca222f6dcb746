// ZUNO Video Blackjack: the shared start-up, then the opening screen until it closes.
#include "qorn/program.h"
#include "qorn/table_window.h"
#include "ui/program_start.h"

int main(int argc, char** argv) {
    const ui::ProgramFacts qorn{"qorn",
                                "ZUNO Video Blackjack, a video blackjack machine against a dealer.",
                                "com.example.qorn", qorn::kDataMarker, "its sounds and guide"};
    return ui::runProgram(argc, argv, qorn, [](const ui::ProgramStart& start) {
        // The first run picks the biggest size the table fits comfortably at as it
        // opens (with small cards; the large ones may then need Ctrl+Minus on a small
        // screen).
        start.fitZoom(qorn::tableSizeAtStart().client, false);
        return qorn::Main();
    });
}
