// Every item of a styling panel can be told from its neighbours at the size
// the panel shows it: each icon is rasterised as the window does (its sprite's
// crop box, fitted into a square), and no two icons of one panel may be
// closer than a small mean pixel distance.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "engine/object.hpp"
#include "game/core/game_manager.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "platform/sprites.hpp"

namespace platformtest {
namespace {

constexpr int kIcon = 48; // about the panel's icon at the window's smallest size
// The mean colour difference of two icons over the pixels they draw, as a
// fraction of full scale. The first wardrobe's closest pairs (two eye shades
// of one shape in near colours) score 0.03; two copies of a drawing score 0.
constexpr double kMinDistance = 0.02;

using Pixels = std::vector<uint8_t>; // kIcon x kIcon RGB on white

Pixels rasterise(const engine::SpriteAsset& sprite, const std::array<float, 4>& crop) {
    std::ifstream in(sprite.file, std::ios::binary);
    const std::string svg(std::istreambuf_iterator<char>(in), {});
    const std::string cropped = platform::SpriteCache::cropSvg(svg, crop.data(), sprite.width, sprite.height);
    const bool wide = crop[2] >= crop[3];
    SDL_RWops* rw = SDL_RWFromConstMem(cropped.data(), int(cropped.size()));
    SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, wide ? kIcon : 0, wide ? 0 : kIcon) : nullptr;
    if (rw) SDL_RWclose(rw);
    Pixels out;
    if (!icon) return out;
    SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormat(0, kIcon, kIcon, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(cell, nullptr, SDL_MapRGBA(cell->format, 255, 255, 255, 255));
    SDL_Rect at{(kIcon - icon->w) / 2, (kIcon - icon->h) / 2, icon->w, icon->h};
    SDL_SetSurfaceBlendMode(icon, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(icon, nullptr, cell, &at);
    SDL_LockSurface(cell);
    for (int y = 0; y < kIcon; ++y) {
        const auto* row = static_cast<const uint8_t*>(cell->pixels) + y * cell->pitch;
        for (int x = 0; x < kIcon; ++x) out.insert(out.end(), row + x * 4, row + x * 4 + 3);
    }
    SDL_UnlockSurface(cell);
    SDL_FreeSurface(cell);
    SDL_FreeSurface(icon);
    return out;
}

/// The mean colour difference over the pixels either icon draws on (the white
/// around them left out, so a small piece counts as much as a large one).
double distance(const Pixels& a, const Pixels& b) {
    double sum = 0;
    size_t drawn = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        const bool blank = a[i] == 255 && a[i + 1] == 255 && a[i + 2] == 255 && b[i] == 255 && b[i + 1] == 255 && b[i + 2] == 255;
        if (blank) continue;
        ++drawn;
        for (size_t k = 0; k < 3; ++k) sum += std::abs(int(a[i + k]) - int(b[i + k]));
    }
    return drawn ? sum / (255.0 * 3.0 * double(drawn)) : 0;
}

TEST(WardrobeIcons, NoTwoIconsOfAPanelLookAlike) {
    app::GameApp game(app::AppConfig{});
    size_t panels = 0, icons = 0;
    for (const char* scene : {"Mode1", "Mode4", "Mode5"}) {
        game::GameManager::Instance().ThemeName = scene;
        ASSERT_FALSE(game.loadFirstScene(scene).has_value());
        auto* c = game.engine().findBehaviour<game::MakeupDressup_Script>();
        ASSERT_NE(c, nullptr);
        std::vector<engine::Object*> list(c->mainselection.begin(), c->mainselection.end());
        if (engine::Object* dresses = list[0] ? list[0]->parent() : nullptr; dresses && dresses->childCount() == 3)
            list.insert(list.end(), {dresses->child(1), dresses->child(2)});
        for (engine::Object* panel : list) {
            if (std::string(scene) != "Mode1" && panel != list[0]) continue; // the other panels are Mode1's again
            SCOPED_TRACE(std::string(scene) + " " + panel->name());
            ++panels;
            std::vector<std::pair<std::string, Pixels>> drawn;
            for (engine::Object* b : panel->child(0)->children()) {
                const engine::Sprite s = b->child(0)->image()->sprite;
                ASSERT_NE(s, nullptr);
                const auto crop = game.resources().cropOf(s->name);
                ASSERT_TRUE(crop.has_value()) << s->name << " has no crop box";
                drawn.emplace_back(s->name, rasterise(*s, *crop));
                ASSERT_EQ(drawn.back().second.size(), size_t(kIcon * kIcon * 3)) << s->name << " does not rasterise";
            }
            icons += drawn.size();
            for (size_t i = 0; i < drawn.size(); ++i)
                for (size_t j = i + 1; j < drawn.size(); ++j) {
                    const double d = distance(drawn[i].second, drawn[j].second);
                    EXPECT_GE(d, kMinDistance) << drawn[i].first << " and " << drawn[j].first << " look alike";
                }
        }
    }
    EXPECT_EQ(panels, 14u); // Mode1's twelve, and the dress panels of Mode4 and Mode5
    EXPECT_GE(icons, 14u * 20u);
}

} // namespace
} // namespace platformtest
