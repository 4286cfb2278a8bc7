// Any bytes are refused as no legacy save, or give a record that the game can play and save.
#include "PlaySave.h"
#include "core/ObjectStream.h"
#include "state/save/GameSaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace tolmira;
    try {
        PlaySave(GameSaveFile::ReadLegacy({data, size}));
    } catch (const ObjectStreamError&) {
    }
    return 0;
}
