#include "ui/qt_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <map>

namespace ui {

struct QtSoundPlayer::Impl {
    // Declared first so that it outlives the effects playing from it.
    std::unique_ptr<QTemporaryDir> cues;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects;
    std::map<QByteArray, QString> cueFiles; // image digest -> its copy
    QSoundEffect* current = nullptr;
    bool checked = false;
    bool output = false;

    bool haveOutput() {
        if (!checked) {
            checked = true;
            output = !QMediaDevices::audioOutputs().isEmpty();
        }
        return output;
    }

    // The sound backend plays files: each distinct image gets one copy, written once
    // into a fresh mode-0700 folder, so no other user can plant or swap the file.
    QString cueFile(const core::Bytes& wav) {
        const QByteArray bytes(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size()));
        const QByteArray key = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        if (auto known = cueFiles.find(key); known != cueFiles.end())
            return known->second;
        if (!cues)
            cues = std::make_unique<QTemporaryDir>(QDir::temp().filePath("casino-cues-XXXXXX"));
        if (!cues->isValid())
            return {};
        const QString file = cues->filePath(QStringLiteral("cue-%1.wav").arg(cueFiles.size()));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            out.write(bytes) != bytes.size())
            return {};
        return cueFiles[key] = file;
    }

    void start(const QString& file) {
        if (file.isEmpty() || !haveOutput())
            return;
        auto& effect = effects[file];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(file));
            effect->setVolume(0.8f);
        }
        current = effect.get();
        current->play();
    }

    static void waitFor(int ms) {
        if (ms <= 0)
            return;
        // Input waits until the cue is over; repaints and timers go on.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    // Starts the sound (or the fallback), then holds a synchronous cue for its length,
    // so the game is paced the same with or without an audio device.
    template <class Start> void play(const core::CuePlan& plan, Start&& startSound) {
        if (plan.beep)
            QApplication::beep();
        if (!plan.play)
            return;
        startSound();
        waitFor(plan.waitMs);
    }
};

QtSoundPlayer::QtSoundPlayer() : impl_(std::make_unique<Impl>()) {}

QtSoundPlayer::~QtSoundPlayer() {
    stop();
    impl_->effects.clear(); // release the files before their folder goes
}

void QtSoundPlayer::playFile(const std::string& path, core::Wait wait, core::Fallback fallback) {
    stop();
    core::FilePart file = core::readPart(path, 0, core::kMaxCueFileBytes + 1);
    std::optional<core::Bytes> image;
    if (file.error == core::FileError::None && file.fileLength <= core::kMaxCueFileBytes)
        image = std::move(file.bytes);
    impl_->play(core::planCue(image, wait, fallback),
                [&] { impl_->start(QString::fromStdString(path)); });
}

void QtSoundPlayer::playMemory(const core::Bytes& wav, core::Wait wait, core::Fallback fallback) {
    stop();
    impl_->play(core::planCue(wav, wait, fallback), [&] { impl_->start(impl_->cueFile(wav)); });
}

void QtSoundPlayer::stop() {
    if (impl_->current)
        impl_->current->stop();
    impl_->current = nullptr;
}

std::string QtSoundPlayer::cueFolder() const {
    return impl_->cues && impl_->cues->isValid() ? impl_->cues->path().toStdString()
                                                 : std::string();
}

} // namespace ui
