#include "ui/sound.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <map>

namespace ui {

int wavDurationMs(const Bytes& wav) {
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(wav[at]) | std::uint32_t(wav[at + 1]) << 8 |
               std::uint32_t(wav[at + 2]) << 16 | std::uint32_t(wav[at + 3]) << 24;
    };
    auto tag = [&](std::size_t at, const char* t) {
        return wav[at] == t[0] && wav[at + 1] == t[1] && wav[at + 2] == t[2] && wav[at + 3] == t[3];
    };
    if (wav.size() < 12 || !tag(0, "RIFF") || !tag(8, "WAVE")) return 0;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= wav.size()) {
        std::uint32_t size = u32(at + 4);
        // The byte rate is the four bytes at offset 8 of the format chunk's body.
        if (tag(at, "fmt ") && at + 20 <= wav.size() && size >= 16) byteRate = u32(at + 16);
        if (tag(at, "data")) {
            if (byteRate == 0) return 0;
            std::uint64_t bytes = std::min<std::uint64_t>(size, wav.size() - (at + 8));
            return int(std::min<std::uint64_t>(bytes * 1000 / byteRate, INT32_MAX));
        }
        at += 8 + size + (size & 1);
    }
    return 0;
}

namespace {

// Plays through Qt Multimedia when an output exists; waits for synchronous cues by
// the length in the WAV header, so the game is paced the same with or without sound.
class QtSoundPlayer final : public SoundPlayer {
public:
    void playFile(const std::string& path, Wait wait, Fallback fallback) override {
        stop();
        QString file = QString::fromStdString(path);
        auto data = readFile(path);
        if (!data || data->empty()) {
            if (fallback == Fallback::DefaultSound) QApplication::beep();
            return;
        }
        start(file);
        if (wait == Wait::Sync) waitFor(wavDurationMs(*data));
    }

    void playMemory(const Bytes& wav, Wait wait, Fallback fallback) override {
        stop();
        if (wav.empty()) {
            if (fallback == Fallback::DefaultSound) QApplication::beep();
            return;
        }
        // The sound backend plays files: keep each distinct image in one temporary file.
        QByteArray bytes(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size()));
        QString key = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
        QString file = QDir::temp().filePath(QStringLiteral("casino-cue-%1.wav").arg(key));
        if (!QFile::exists(file)) {
            QFile out(file);
            if (out.open(QIODevice::WriteOnly)) out.write(bytes);
        }
        start(file);
        if (wait == Wait::Sync) waitFor(wavDurationMs(wav));
    }

    void stop() override {
        if (current_) current_->stop();
        current_ = nullptr;
    }

private:
    bool haveOutput() {
        if (!checked_) {
            checked_ = true;
            output_ = !QMediaDevices::audioOutputs().isEmpty();
        }
        return output_;
    }

    void start(const QString& file) {
        if (!haveOutput()) return;
        auto& effect = effects_[file];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(file));
            effect->setVolume(0.8f);
        }
        current_ = effect.get();
        current_->play();
    }

    static void waitFor(int ms) {
        if (ms <= 0) return;
        // Input waits until the cue is over; repaints and timers go on.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
    bool checked_ = false;
    bool output_ = false;
};

SoundPlayer* current = nullptr;

} // namespace

SoundPlayer& soundPlayer() {
    if (current) return *current;
    static QtSoundPlayer player;
    return player;
}

void setSoundPlayer(SoundPlayer* player) { current = player; }

} // namespace ui
