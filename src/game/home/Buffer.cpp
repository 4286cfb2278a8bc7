/*
 * Shows a boost's name and remaining time and, once a second, has BoostActions count it down,
 * destroying the badge when that reports the end.
 */
#include "game/home/Buffer.h"

#include <array>

#include "core/Lookup.h"
#include "core/Text.h"
#include "game/actions/BoostActions.h"
#include "state/GameGlobalContext.h"

namespace tolmira {

void Buffer::Initialize(const PlayerBufferModel2& model) {
    type_ = model.Type;
    Self().SetProperty("boostType", static_cast<double>(type_));
    EverySecond([this] { CountDown(); });
}

std::string Buffer::GetTypeName() const {
    return NameOf(std::array{"攻击2倍", "金币2倍", "挖矿1倍", "攻速1倍", "转生急速"}, type_);
}

void Buffer::CountDown() {
    // The text is drawn before the count, so it shows the time left ahead of this tick. If the
    // record is gone, the old text stays.
    if (const PlayerBufferModel2* boost = FindByType(CurrentPlayer().PlayerBufferList, type_))
        SetText("文本", GetTypeName() + "\n" + PlainNumber(boost->Time));
    if (!BoostActions::CountDown(type_)) Self().Destroy();
}

}  // namespace tolmira
