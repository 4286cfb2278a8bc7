/*
 * Writes the running game first and `record` second, and quits only when both writes have
 * succeeded.
 */
#include "screens/settings/QuitIntoSave.h"

#include "engine/Engine.h"
#include "state/GameGlobalContext.h"

namespace tolmira {

bool QuitIntoSave(GameFileModel2 record) {
    if (!SaveStore().SaveFileNew(true) || !SaveStore().SaveForNextStart(std::move(record))) return false;
    Context().State = RunState::Paused;
    Engine::Current().Quit();
    return true;
}

}  // namespace tolmira
