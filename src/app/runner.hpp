#pragma once
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.hpp"

namespace engine { class Object; struct TypeDesc; }

namespace app {

class GameApp;

/// The headless automation protocol: runs commands against a GameApp whose
/// first scene is already loaded, answering each with its lines (the scenario
/// tests in tests/scenarios show every command at work).
///
/// Choices the command list leaves open:
/// - `get ... rot` is the local rotation (as scene files write it); `pos` is world, `lpos` local.
/// - `color` reads the sprite renderer, else the image, else the text; `alpha` the canvas
///   group first, then those; `sorting` the sprite renderer, text, canvas, particle system.
/// - `enabled` reads the sprite renderer, image, text or mesh renderer, else the button.
/// - Texts print quoted with \" \\ \n \t \r escapes (the line splitter reads them back);
///   object paths print bare unless they need quotes; `call` takes `none` for an empty
///   object or sprite argument.
/// - `load NAME` answers `error no scene` at once for a name with no scene file.
class Runner {
public:
    /// The longest script line that is run (2 MiB: a 1 MiB word and its command fit).
    static constexpr uint64_t kMaxLineBytes = uint64_t(2) << 20;

    explicit Runner(GameApp& app);

    /// Runs one command given as words; appends its answer lines (item lines,
    /// then one `ok ...` or `error ...`). Never throws.
    void execute(const std::vector<std::string>& words, std::vector<std::string>& out);
    /// Splits and runs one script line; a blank or comment line answers nothing.
    void executeLine(std::string_view line, std::vector<std::string>& out);
    /// Reads commands from `in` to its end, `quit`, the game's own quit or an exit signal, writing
    /// the answers to `out` (flushed after every command).
    void run(std::istream& in, std::ostream& out);
    /// The same from a C stream. A signal interrupts a blocking read here
    /// (C++ file streams retry it), so the process can end cleanly on SIGINT
    /// or SIGTERM while it waits for input, or while it reads a line that does
    /// not end. A line longer than `kMaxLineBytes` is not run: it answers
    /// `error line too long: N bytes ...`. False when reading failed.
    bool run(std::FILE* in, std::ostream& out);
    bool quitRequested() const { return quit_; }

    /// How `field` prints a value: numbers, booleans, quoted texts, object
    /// paths (quoted when they need it) or `none`, sprite names or `none`, enum value names, list lengths.
    static std::string formatValue(const engine::Value& v);
    /// The component and behaviour type names of an object, in `tree` order.
    static std::vector<std::string> typeNames(const engine::Object& o);

private:
    using Args = std::vector<std::string>;
    using Out = std::vector<std::string>;

    engine::Object* resolve(const std::string& path);
    void runFrames(long long frames);
    void cmdAdvance(const Args& a, Out& out);
    void cmdFrames(const Args& a, Out& out);
    void cmdLoad(const Args& a, Out& out);
    void cmdClick(const Args& a, Out& out);
    void cmdPointer(const Args& a, Out& out);
    void cmdBack(const Args& a, Out& out);
    void cmdKey(const Args& a, Out& out, bool pad);
    void cmdGet(const Args& a, Out& out);
    void cmdField(const Args& a, Out& out);
    void cmdCall(const Args& a, Out& out);
    void cmdTree(const Args& a, Out& out);
    void cmdGame(const Args& a, Out& out);
    void cmdPref(const Args& a, Out& out);
    void cmdLog(const Args& a, Out& out);
    void cmdAds(const Args& a, Out& out);
    void cmdUrls(const Args& a, Out& out);
    void cmdLooks(const Args& a, Out& out);
    void cmdSounds(const Args& a, Out& out);
    void cmdLoads(const Args& a, Out& out);
    void cmdClock(const Args& a, Out& out);
    void cmdSeed(const Args& a, Out& out);
    void cmdScreenshot(const Args& a, Out& out);
    engine::Value convertArg(const std::string& word, const engine::TypeDesc& type, const std::string& what);

    GameApp& app_;
    bool quit_ = false;
};

} // namespace app
