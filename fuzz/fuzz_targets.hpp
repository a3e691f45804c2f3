#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The fuzz targets' entry functions. Each takes one arbitrary input and
// returns an empty string when the code under test handled it soundly, else
// what went wrong. libFuzzer calls them from the fuzz/ executables; the
// regression test feeds them the saved inputs with the normal compiler.
namespace fuzz {

/// A scene file built by the scene loader. Text after a line `%%prefab` is
/// the prefab file `Fuzz.json` (beside the shipped prefabs) the scene may use.
std::string sceneLoader(std::string_view input);
/// Script lines split by the automation protocol's line parser, with the
/// word parsers run on every word and quoting read back.
std::string protocolLine(std::string_view input);
/// A date-time text read by both date parsers, read back when it parses.
std::string dateTime(std::string_view input);
/// A file opened as the preference store, read, written and read again.
std::string prefsStore(std::string_view input);
/// A store holding the input's `key=value` lines (whole numbers as integers,
/// the rest as text), read by the screens that show stored progress.
std::string storedState(std::string_view input);

} // namespace fuzz

// libFuzzer's entry point for one target: a finding aborts with its reason.
#define RUNWAY_FUZZ_ENTRY(fn)                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {        \
        const std::string why = fn(std::string_view(reinterpret_cast<const char*>(data), size)); \
        if (!why.empty()) {                                                          \
            std::fprintf(stderr, "fuzz finding: %s\n", why.c_str());                 \
            std::abort();                                                            \
        }                                                                            \
        return 0;                                                                    \
    }
