#include "platform/qt/SoundMixer.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <algorithm>
#include <atomic>
#include <cstring>

#include "core/Log.h"
#include "platform/qt/QuickObject.h"

namespace tolmira {
namespace {

constexpr qsizetype kWavHeaderBytes = 44;
// Long enough to outlast a slow frame, and short enough for a click to follow its tap.
constexpr qint64 kBufferMicroseconds = 80'000;
// Bounds the voices while a device has stopped reading.
constexpr std::size_t kMostVoices = 16;

std::vector<std::int16_t> LoadClip(std::string_view path) {
    QFile file(":/sounds/" + ToQString(path) + ".wav");
    const QByteArray bytes =
        file.open(QIODevice::ReadOnly) ? file.readAll().mid(kWavHeaderBytes) : QByteArray();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / sizeof(std::int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// Qt's client of the sound server warns under no category, so this knows its warnings by their words. Connect
// installs it while it starts the output, and says itself, once, when that fails for any reason. Another
// thread may log meanwhile, hence the atomic.
std::atomic<QtMessageHandler> outerMessageHandler = nullptr;
void DropSoundServerWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(u"PulseAudioService:")) outerMessageHandler.load()(type, context, text);
}

}  // namespace

SoundMixer::SoundMixer() {
    QIODevice::open(ReadOnly | Unbuffered);
}

SoundMixer::~SoundMixer() = default;

void SoundMixer::Mix(std::string_view path, double volume) {
    auto clip = clips_.find(path);
    if (clip == clips_.end()) clip = clips_.emplace(path, LoadClip(path)).first;
    if (voices_.size() < kMostVoices) voices_.push_back({clip->second, volume});
}

void SoundMixer::Play(std::string_view path, double volume) {
    if (Connect()) Mix(path, volume);
}

bool SoundMixer::Connect() {
    if (sink_ && sink_->state() != QAudio::StoppedState) return true;
    outerMessageHandler = qInstallMessageHandler(DropSoundServerWarnings);
    const bool started = StartSink();
    qInstallMessageHandler(outerMessageHandler);
    if (!started && !silent_) Log::Error("There is no sound: the sound output cannot start.");
    silent_ = !started;
    return started;
}

bool SoundMixer::StartSink() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;

    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    sink_->start(this);
    return sink_->state() != QAudio::StoppedState;
}

qint64 SoundMixer::readData(char* data, qint64 size) {
    qint64 written = 0;
    for (std::int16_t sample = 0; written + qint64{sizeof sample} <= size; written += sizeof sample) {
        double sum = 0;
        for (Voice& voice : voices_) {
            if (voice.Rest.empty()) continue;
            sum += voice.Rest.front() * voice.Volume;
            voice.Rest = voice.Rest.subspan(1);
        }
        sample = static_cast<std::int16_t>(std::clamp<double>(sum, INT16_MIN, INT16_MAX));
        std::memcpy(data + written, &sample, sizeof sample);
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.Rest.empty(); });
    return written;
}

}  // namespace tolmira
