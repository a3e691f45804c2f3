/*
 * Builds a complete engine over a throwaway assets folder, so tests can draw and click without the
 * game's own scenes. World writes the sprite files, creates Resources on that folder and then the
 * engine on the registry and resources; buttonScene and showcaseScene each fill a new scene
 * through the shared sprite and image helpers. Offscreen stands apart: it gives a test a surface
 * to render into and read pixels from. The folder lasts as long as its World.
 */
#pragma once
// A small test world built in code: a few SVG sprites written to a temporary
// assets folder, a registry with a click-counting behaviour, and an engine.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/services/ads.hpp"

namespace platformtest {

/// Counts the clicks of the button it is bound to.
struct ClickCounter : engine::Behaviour {
    int clicks = 0;
    // Reached by name: World registers it as "hit" and buttonScene looks it up under that name.
    void hit() { ++clicks; }
};

/// Writes the test sprites, builds the engine and the test scenes.
class World {
public:
    // dir_ is made in the initialiser list because write needs the art folder to exist. A null ads
    // pointer is passed on to the engine's services as it is.
    explicit World(engine::Ads* ads = nullptr) : dir_(makeDir()) {
        write("art/Backdrop.svg",
              R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1125" height="2000" viewBox="0 0 1125 2000">)svg"
              R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)svg"
              R"svg(<stop offset="0" stop-color="#f3e6fa"/><stop offset="1" stop-color="#ffd9e6"/></linearGradient></defs>)svg"
              R"svg(<rect width="1125" height="2000" fill="url(#g)"/></svg>)svg");
        write("art/Square.svg",
              R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#ffffff"/></svg>)svg");
        write("art/Arrow.svg",
              R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)svg"
              R"svg(<polygon points="0,30 120,30 120,0 200,50 120,100 120,70 0,70" fill="#3a6ee8"/></svg>)svg");
        // Four coloured quarters: crop boxes pick one of them.
        write("art/Quarters.svg",
              R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 400 400">)svg"
              R"svg(<rect x="0" y="0" width="200" height="200" fill="#ff0000"/><rect x="200" y="0" width="200" height="200" fill="#00ff00"/>)svg"
              R"svg(<rect x="0" y="200" width="200" height="200" fill="#0000ff"/><rect x="200" y="200" width="200" height="200" fill="#ffff00"/></svg>)svg");
        // One real background of the game, with its gradients and detail.
        std::error_code ec;
        // The error code keeps a failed copy from throwing; RealBg.svg is then absent while the
        // sprites written above remain.
        std::filesystem::copy_file(std::filesystem::path(RUNWAY_ASSETS_DIR) / "art/bg/Mode1Bg.svg", dir_ / "art/RealBg.svg", ec);
        resources_ = std::make_unique<engine::Resources>(dir_);
        registry_.type<ClickCounter>("ClickCounter").handler("hit", &ClickCounter::hit);
        engine::Services services;
        services.ads = ads;
        engine_ = std::make_unique<engine::Engine>(registry_, *resources_, services);
    }
    ~World() {
        // The engine was built on the registry and resources, so it goes first, while both are
        // alive and before the folder is deleted. The error code keeps a failed removal from
        // throwing out of the destructor.
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    engine::Engine& engine() { return *engine_; }
    engine::Resources& resources() { return *resources_; }
    engine::Sprite sprite(const char* name) { return resources_->sprite(name); }
    const std::filesystem::path& dir() const { return dir_; }

    // Shares its name with the lookup above but creates an object to show the picture; the inner
    // sprite(spriteName) call picks the one-argument overload.
    engine::Object* sprite(engine::Scene& s, const char* name, const char* spriteName, engine::Vec3 pos,
                           engine::Object* parent = nullptr) {
        engine::Object* o = s.create(name, parent);
        o->setLocalPosition(pos);
        o->add<engine::SpriteRenderer>().sprite = sprite(spriteName);
        return o;
    }
    engine::Object* image(engine::Scene& s, const char* name, const char* spriteName, engine::Vec3 pos,
                          engine::Vec2 size, engine::Color color, engine::Object* parent) {
        engine::Object* o = s.create(name, parent);
        o->setLocalPosition(pos);
        o->add<engine::RectTransform>().size = size;
        auto& im = o->add<engine::Image>();
        im.sprite = sprite(spriteName);
        im.color = color;
        // The size alone decides the shape: the 100 x 100 Square is stretched to fill a 400 x 200
        // button.
        im.preserveAspect = false;
        return o;
    }

    /// A canvas with one button (a 400 × 200 canvas-pixel image at canvas
    /// (0, -300)) whose click counts on its ClickCounter.
    ClickCounter* buttonScene() {
        engine::Scene& s = engine_->newScene("Button");
        sprite(s, "Backdrop", "Backdrop", {0, 0, 0});
        engine::Object* canvas = s.create("Canvas");
        canvas->add<engine::Canvas>();
        engine::Object* b = image(s, "Play", "Square", {0, -300, 0}, {400, 200}, {0.9f, 0.3f, 0.5f, 1}, canvas);
        auto* counter = engine_->addBehaviour<ClickCounter>(b);
        // The binding names the object, the behaviour and the handler, so a click on Play reaches
        // the counter added to that same object.
        engine::Binding bind;
        bind.target = b;
        bind.behaviour = "ClickCounter";
        bind.handler = registry_.find("ClickCounter")->handlersNamed("hit").at(0);
        b->add<engine::Button>().onClick.push_back(bind);
        return counter;
    }

    /// The picture of the screenshot test: world sprites (plain, flipped,
    /// mirrored by a negative scale, rotated and tinted, scaled to zero), and
    /// on the canvas a half-filled bar, a crop, a text, a faded group, a
    /// clipped strip and particles.
    void showcaseScene() {
        engine::Scene& s = engine_->newScene("Showcase");
        sprite(s, "Backdrop", "Backdrop", {0, 0, 0});
        sprite(s, "Arrow", "Arrow", {-2.5f, 6.5f, 0});
        sprite(s, "Flipped", "Arrow", {2.5f, 6.5f, 0})->spriteRenderer()->flipX = true;
        engine::Object* mirrored = sprite(s, "Mirrored", "Arrow", {-2.5f, 4, 0});
        mirrored->setLocalScale({-1, 1, 1});
        mirrored->spriteRenderer()->color = {1, 1, 1, 0.5f};
        engine::Object* rotated = sprite(s, "Rotated", "Arrow", {2.5f, 4, 0});
        rotated->setLocalEuler({0, 0, 30});
        rotated->setLocalScale({1.2f, 1.2f, 1});
        rotated->spriteRenderer()->color = {1, 0.35f, 0.35f, 1};
        sprite(s, "Flat", "Square", {0, 6.5f, 0})->setLocalScale({0, 3, 1});

        engine::Object* sparks = s.create("Sparks");
        auto& ps = sparks->add<engine::ParticleSystem>();
        ps.color = {1, 0.8f, 0.1f, 1};
        ps.size = 0.5f;
        // Five particles in a row at x = -4, -2, 0, 2 and 4.
        for (int i = 0; i < 5; ++i) ps.particles.push_back({{-4.f + 2.f * i, 1.5f, 0}, {0, 0, 0}, 0, 10});

        engine::Object* canvas = s.create("Canvas");
        canvas->add<engine::Canvas>();
        image(s, "BarBack", "Square", {0, -100, 0}, {800, 80}, {0.85f, 0.85f, 0.9f, 1}, canvas);
        // Same place and size as BarBack but filled to 0.5, so 400 of the 800 pixels are green and
        // the grey bar shows in the rest.
        image(s, "Bar", "Square", {0, -100, 0}, {800, 80}, {0.2f, 0.7f, 0.35f, 1}, canvas)->image()->fillAmount = 0.5f;
        engine::Object* crop = image(s, "Crop", "Quarters", {-300, -320, 0}, {200, 200}, {1, 1, 1, 1}, canvas);
        crop->image()->hasCrop = true;
        // The file draws a 400-unit view box at 200 pixels, so a quarter is 100 pixels wide. The
        // box is x, y, width and height in those pixels from the top left, which makes (100, 100)
        // the start of the lower right quarter.
        const float box[4] = {100, 100, 100, 100}; // the yellow quarter
        std::copy(box, box + 4, crop->image()->crop);
        image(s, "Whole", "Quarters", {300, -320, 0}, {200, 200}, {1, 1, 1, 1}, canvas);
        engine::Object* title = s.create("Title", canvas);
        title->setLocalPosition({0, -560, 0});
        auto& t = title->add<engine::Text>();
        t.text = "Runway Duel";
        t.fontSize = 110;
        t.bold = true;
        engine::Object* faded = s.create("Faded", canvas);
        faded->add<engine::CanvasGroup>().alpha = 0.35f;
        image(s, "FadedBox", "Square", {0, -720, 0}, {900, 80}, {0.2f, 0.2f, 0.6f, 1}, faded);
        engine::Object* view = s.create("View", canvas);
        view->setLocalPosition({0, -860, 0});
        // The view is 400 wide and the strip 1000, so 600 pixels of its width are cut off.
        view->add<engine::ScrollView>().viewport = {400, 100};
        image(s, "Strip", "Square", {0, 0, 0}, {1000, 60}, {0.9f, 0.4f, 0.1f, 1}, view);
    }

private:
    static std::filesystem::path makeDir() {
        // The counter separates worlds in one process and the process id separates test programs
        // running side by side: process 4242 gets folders ending in 4242-0, 4242-1 and so on.
        static int counter = 0;
        auto d = std::filesystem::temp_directory_path() /
                 ("runway-platform-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(d / "art");
        return d;
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next step reads the folder.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }

    std::filesystem::path dir_;
    engine::Registry registry_;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::Engine> engine_;
};

/// A software renderer drawing into a surface, for reading pixels back.
struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Offscreen(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Offscreen() {
        // The renderer draws into the surface's memory, so it has to go before the surface does.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Color at(int x, int y) {
        // SDL may batch draw calls, so they are flushed before pixels are read. The pitch is in
        // bytes and may exceed 4 x width, hence the row address is computed on a byte pointer.
        // There is no range check: x and y must lie inside the surface.
        SDL_RenderFlush(renderer);
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        SDL_Color c;
        SDL_GetRGBA(row[x], surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
};

} // namespace platformtest
