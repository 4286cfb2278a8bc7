/*
 * Plays fixed clips at fixed volumes through one helper that checks the player's setting first.
 */
#include "game/framework/SoundManage.h"

#include "engine/Engine.h"
#include "state/GameGlobalContext.h"

namespace tolmira::SoundManage {
namespace {

// Before a save is loaded there is no player record to ask, and the sound plays.
void Play(std::string_view clip, double volume) {
    const auto& player = Context().Player;
    if (!player || player->OtherAudio) Engine::Current().Device().PlaySound(clip, volume);
}

}  // namespace

void PlayAttackClip() {
    Play("音效/attack", 0.1);
}

void PlayButtonClickClip() {
    Play("音效/buttonClick", 1);
}

void PlayPageSwitchClip() {
    Play("音效/pageSwitch", 1);
}

}  // namespace tolmira::SoundManage
