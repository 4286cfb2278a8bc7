#include "platform/qt/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolmira {
namespace {

std::vector<std::int16_t> ReadSecond(SoundMixer& mixer) {
    std::vector<std::int16_t> samples(SoundMixer::kSampleRate, -1);
    mixer.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return samples;
}

TEST(SoundMixer, ClipsPlayOnceAndOverlapWithoutWrapping) {
    SoundMixer mixer;
    mixer.Mix("音效/buttonClick", 1);
    const std::vector<std::int16_t> alone = ReadSecond(mixer);
    const auto peak = std::ranges::max_element(alone);
    EXPECT_GT(*peak, 5000);

    for (int voice = 0; voice < 10; ++voice) mixer.Mix("音效/buttonClick", 1);
    EXPECT_EQ(ReadSecond(mixer).at(peak - alone.begin()), INT16_MAX);

    mixer.Mix("音效/missing", 1);
    EXPECT_EQ(std::ranges::count(ReadSecond(mixer), 0), SoundMixer::kSampleRate);
}

}  // namespace
}  // namespace tolmira
