#pragma once

// The three sound effects. They play unless a loaded save has its sound-effect switch off.
namespace tolmira::SoundManage {

void PlayAttackClip();
void PlayButtonClickClip();
void PlayPageSwitchClip();

}  // namespace tolmira::SoundManage
