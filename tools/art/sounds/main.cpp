// Writes the WAV cues of both games. Usage: sound-gen [output-folder]
// (default: the source tree's assets/sounds). Output is byte-identical on
// every run.
#include "cli/cli.h"
#include "synth.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <string>

using synth::Buffer;
using synth::pitch;

namespace {

// MIDI note numbers of the pitches used below.
enum Note {
    G3 = 55,
    C4 = 60,
    G4 = 67,
    B4 = 71,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    G5 = 79,
    A5 = 81,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    G6 = 91,
    A6 = 93,
    C7 = 96,
    E7 = 100,
    G7 = 103,
};

// Slot machine: a wheel locking into place. Short so nine can follow each other.
Buffer tick() {
    Buffer b(0.05);
    b.noiseBurst(0.0, 0.05, 0.9, 3400.0, 1.4, 0.0005, 0.004, 11);
    static constexpr synth::Partial kLatch[] = {
        {1.0, 0.55, 0.008},
        {1.71, 0.35, 0.005},
        {2.9, 0.2, 0.003},
    };
    b.strike(0.0, 1850.0, 0.05, 1.0, kLatch, 0.0008);
    static constexpr synth::Partial kBody[] = {{1.0, 0.35, 0.012}};
    b.strike(0.001, 720.0, 0.05, 1.0, kBody, 0.001);
    b.normalise(-8.0);
    return b;
}

// Slot machine bet: a coin dropping onto another coin.
Buffer coinClink() {
    static constexpr synth::Partial kCoin[] = {
        {1.0, 1.0, 0.085},   {1.36, 0.7, 0.07},  {1.93, 0.5, 0.05},
        {2.61, 0.32, 0.035}, {3.2, 0.18, 0.025},
    };
    Buffer b(0.22);
    b.noiseBurst(0.0, 0.02, 0.5, 5000.0, 1.0, 0.0005, 0.002, 21);
    b.strike(0.0, 2350.0, 0.22, 1.0, kCoin, 0.001);
    b.noiseBurst(0.058, 0.02, 0.3, 5200.0, 1.0, 0.0005, 0.002, 22);
    b.strike(0.058, 2620.0, 0.162, 0.55, kCoin, 0.001);
    b.normalise(-6.0);
    return b;
}

// Bonus pool won: a short brass call over a ringing major chord with sparkles.
Buffer fanfare() {
    Buffer b(1.8);
    const double lead = 0.3;
    b.blow(0.00, pitch(G4), 0.10, lead);
    b.blow(0.11, pitch(G4), 0.10, lead);
    b.blow(0.22, pitch(G4), 0.10, lead);
    b.blow(0.33, pitch(C5), 0.26, lead);
    b.blow(0.60, pitch(E5), 0.16, lead);
    b.blow(0.77, pitch(G5), 0.16, lead);
    for (int n : {C4, G4, C5, E5, G5, C6})
        b.blow(0.95, pitch(n), 0.85, n == C6 ? lead : lead * 0.45);
    // Glockenspiel doubling of the call, an octave up.
    for (auto [t, n] : {std::pair{0.33, C6}, {0.60, E6}, {0.77, G6}, {0.95, C7}})
        b.strike(t, pitch(n), 1.8 - t, 0.22, synth::kGlock);
    // Sparkles over the held chord.
    for (auto [t, n] :
         {std::pair{1.05, G6}, {1.13, C7}, {1.21, E7}, {1.29, G7}, {1.37, E7}, {1.45, G7}})
        b.strike(t, pitch(n), 1.8 - t, 0.12, synth::kBell);
    b.normalise(-6.0);
    return b;
}

// Win jingle 1: a rising arpeggio of glockenspiel notes.
Buffer winArpeggio() {
    Buffer b(0.9);
    const int notes[] = {C5, E5, G5, C6, E6};
    for (int i = 0; i < 5; ++i) {
        const double t = 0.08 * i;
        b.strike(t, pitch(notes[i]), 0.9 - t, 0.35, synth::kGlock);
    }
    b.strike(0.40, pitch(G6), 0.5, 0.25, synth::kBell);
    b.strike(0.40, pitch(C6), 0.5, 0.2, synth::kGlock);
    b.normalise(-6.0);
    return b;
}

// Win jingle 2: a cascading bell run that lands on a bright chord.
Buffer winBellRun() {
    Buffer b(0.95);
    const int notes[] = {A6, G6, E6, D6, C6, A5, G5};
    for (int i = 0; i < 7; ++i) {
        const double t = 0.055 * i;
        b.strike(t, pitch(notes[i]), 0.95 - t, 0.22, synth::kBell);
    }
    for (int n : {C6, E6, G6})
        b.strike(0.42, pitch(n), 0.53, 0.22, synth::kBell);
    b.normalise(-6.0);
    return b;
}

// Win jingle 3: a little chime tune, "ta-ta-TAA ta-ta-TING".
Buffer winChimeTune() {
    Buffer b(1.15);
    const std::pair<double, int> tune[] = {
        {0.00, G5}, {0.10, G5}, {0.20, C6}, {0.45, E6}, {0.55, D6}, {0.68, G6},
    };
    for (auto [t, n] : tune) {
        b.strike(t, pitch(n), 1.15 - t, 0.3, synth::kGlock);
        b.strike(t, pitch(n - 12), 1.15 - t, 0.12, synth::kMarimba);
    }
    b.strike(0.68, pitch(C6), 0.47, 0.12, synth::kBell);
    b.normalise(-6.0);
    return b;
}

// No win 1: a falling two-note "bloop".
Buffer loseBloop() {
    Buffer b(0.45);
    static constexpr double kSoft[] = {1.0, 0.18, 0.05};
    b.glide(0.00, pitch(C5) * 1.06, pitch(C5), 0.17, 0.5, 0.008, 0.12, kSoft);
    b.glide(0.16, pitch(G4) * 1.06, pitch(G4) * 0.97, 0.29, 0.5, 0.008, 0.13, kSoft);
    b.normalise(-8.0);
    return b;
}

// No win 2: a soft, muffled thud.
Buffer loseThud() {
    Buffer b(0.35);
    static constexpr double kDrum[] = {1.0, 0.3, 0.08};
    b.glide(0.0, 190.0, 75.0, 0.35, 0.8, 0.003, 0.09, kDrum);
    b.noiseBurst(0.0, 0.05, 0.35, 700.0, 0.8, 0.001, 0.008, 31);
    static constexpr synth::Partial kKnock[] = {{1.0, 0.25, 0.03}, {1.6, 0.1, 0.02}};
    b.strike(0.0, 330.0, 0.12, 1.0, kKnock, 0.002);
    b.normalise(-7.0);
    return b;
}

// No win 3: a gentle descending glide.
Buffer loseGlide() {
    Buffer b(0.55);
    static constexpr double kMellow[] = {1.0, 0.25, 0.11, 0.04};
    b.glide(0.0, 660.0, 280.0, 0.55, 0.5, 0.02, 0.35, kMellow);
    b.normalise(-9.0);
    return b;
}

// Blackjack win: a short happy bell chime.
Buffer blackjackWin() {
    Buffer b(0.7);
    b.strike(0.00, pitch(E6), 0.70, 0.3, synth::kBell);
    b.strike(0.09, pitch(G6), 0.61, 0.3, synth::kBell);
    b.strike(0.18, pitch(C7), 0.52, 0.3, synth::kBell);
    b.strike(0.18, pitch(C6), 0.52, 0.2, synth::kGlock);
    b.normalise(-6.0);
    return b;
}

// Blackjack coin: clay chips clacking onto a short stack.
Buffer chipClack() {
    static constexpr synth::Partial kChip[] = {
        {1.0, 0.7, 0.012},
        {1.48, 0.5, 0.009},
        {2.13, 0.3, 0.006},
    };
    Buffer b(0.15);
    b.noiseBurst(0.0, 0.04, 0.8, 3000.0, 2.0, 0.0005, 0.006, 41);
    b.strike(0.0, 2900.0, 0.05, 1.0, kChip, 0.0008);
    b.noiseBurst(0.045, 0.04, 0.5, 3300.0, 2.0, 0.0005, 0.005, 42);
    b.strike(0.045, 3150.0, 0.05, 0.6, kChip, 0.0008);
    b.noiseBurst(0.08, 0.04, 0.2, 3500.0, 2.0, 0.0005, 0.004, 43);
    b.normalise(-6.0);
    return b;
}

// Blackjack card: the whoosh of a card sliding out, then a soft snap as it lands.
Buffer cardFlick() {
    Buffer b(0.085);
    b.noiseBurst(0.0, 0.06, 0.5, 2600.0, 0.7, 0.018, 0.012, 51);
    b.noiseBurst(0.05, 0.035, 1.0, 1500.0, 1.2, 0.0008, 0.005, 52);
    b.noiseBurst(0.05, 0.035, 0.5, 4200.0, 1.0, 0.0005, 0.003, 53);
    b.normalise(-6.0);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    cli::setUp(parser, "sound-gen", "Synthesises the sound cues of both games as WAV files.");
    parser.addPositionalArgument("folder", "Where the cues go (default: " SOUND_OUT_DIR ").",
                                 "[folder]");
    cli::parse(parser, 0, 1);
    const std::string dir =
        parser.positionalArguments().value(0, SOUND_OUT_DIR).toLocal8Bit().toStdString();
    const std::pair<const char*, std::function<Buffer()>> cues[] = {
        {"KELTO4.WAV", tick},        {"KELTO3.WAV", coinClink},  {"KELTO5.WAV", fanfare},
        {"KELTOA.WAV", winArpeggio}, {"KELTOB.WAV", winBellRun}, {"KELTOC.WAV", winChimeTune},
        {"KELTO0.WAV", loseBloop},   {"KELTO1.WAV", loseThud},   {"KELTO2.WAV", loseGlide},
        {"snd0.wav", blackjackWin},  {"snd1.wav", chipClack},    {"snd2.wav", cardFlick},
    };
    int failures = 0;
    for (const auto& [name, make] : cues) {
        const Buffer b = make();
        const std::string path = dir + "/" + name;
        if (!b.writeWav(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
            continue;
        }
        std::printf("%-11s %5.3f s\n", name, b.duration());
    }
    return failures == 0 ? 0 : 1;
}
