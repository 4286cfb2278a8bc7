#pragma once

#include <QIODevice>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QAudioSink;

namespace tolmira {

// Plays the clips of resources/sounds, any number at once, as one endless stream of 16-bit mono samples.
//
// QSoundEffect would do, but it opens a stream for every play and drops most clips as short as ours.
class SoundMixer : public QIODevice {
public:
    static constexpr int kSampleRate = 44100;

    SoundMixer();
    ~SoundMixer() override;

    // Adds a clip, named by path without extension, to the stream.
    void Mix(std::string_view path, double volume);
    // The same, and sends the stream to the sound device. Without one it does nothing.
    void Play(std::string_view path, double volume);

private:
    struct Voice {
        std::span<const std::int16_t> Rest;
        double Volume;
    };

    // Starts the output if it has stopped, and logs once when it cannot.
    bool Connect();
    bool StartSink();
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }
    bool isSequential() const override { return true; }
    // An endless stream has no start to go back to. Qt's sink asks when it stops, and the base class would
    // warn.
    bool reset() override { return false; }

    std::map<std::string, std::vector<std::int16_t>, std::less<>> clips_;
    std::vector<Voice> voices_;
    std::unique_ptr<QAudioSink> sink_;
    bool silent_ = false;  // the last start failed, and said so
};

}  // namespace tolmira
