// Any text is refused as a damaged save, or gives a record that the game can play and save.
#include "PlaySave.h"
#include "core/Log.h"
#include "state/save/GameSaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace tolmira;
    Log::SetSink([](Log::Level, std::string_view) {});
    try {
        if (auto record = GameSaveFile::SetFromSaveText({data, size})) PlaySave(std::move(*record));
    } catch (const DamagedSave&) {
    }
    return 0;
}
