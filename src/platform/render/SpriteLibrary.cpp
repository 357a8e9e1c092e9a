/*
 * Looks sprites up by name in a JSON table and makes each on its first `Load`, keeping it until
 * `ReleaseUnused` finds no other owner. The constructor reads the whole table before any `Load`,
 * which matters because a page's size and density are gathered from all its sprites. Sprites of
 * one page share a texture that the library itself holds only weakly, so it is the sprites that
 * keep it alive.
 */
#include "platform/render/SpriteLibrary.h"

#include <array>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/Diagnostics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace lake {
namespace {

constexpr std::string_view kTable = "sprites.json";

}  // namespace

SpriteLibrary::SpriteLibrary() {
    if (!Resources::Has(kTable)) return;
    try {
        if (const auto text = Resources::ReadText(kTable)) ReadTable(*text);
    } catch (const nlohmann::json::exception& error) {
        // A bad entry ends the reading, but those read before it stay usable.
        ReportMissing(fmt::format("{}: {}", kTable, error.what()));
    }
}

void SpriteLibrary::ReadTable(const std::string& text) {
    const auto table = nlohmann::json::parse(text);
    for (const auto& [name, fields] : table.items()) {
        const auto [x, y, width, height] = fields.at("rect").get<std::array<float, 4>>();
        const auto size = fields.at("size").get<std::array<float, 2>>();
        const auto slice = fields.value("slice", std::array<float, 4>{});
        Entry entry{.page = fields.at("page").get<std::string>(),
                    .pixels = {{x, y}, {x + width, y + height}},
                    .size = {size[0], size[1]},
                    .slice = {slice[0], slice[1], slice[2], slice[3]}};
        // Left out before it can add to the page's sums, so that `spriteUnits` is above zero
        // wherever `TextureOf` divides by it.
        if (entry.pixels.IsEmpty() || entry.size.x <= 0 || entry.size.y <= 0) {
            ReportMissing(fmt::format("{}: \"{}\" has no size", kTable, name));
            continue;
        }

        Page& page = _pages[entry.page];
        // The furthest edge of any sprite stands for the page's size, even if the file is larger.
        // `Load` makes `uv` a share of this size, and `uvScale` in `TextureCache` relates it to
        // the bitmap that was really decoded.
        page.pixelSize = glm::max(page.pixelSize, entry.pixels.max);
        page.spritePixels += width * height;
        page.spriteUnits += entry.size.x * entry.size.y;
        _entries.emplace(name, std::move(entry));
    }
}

SpriteRef SpriteLibrary::Load(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) return nullptr;

    Entry& entry = found->second;
    if (!entry.loaded) {
        const Vec2 pageSize = _pages.at(entry.page).pixelSize;
        entry.loaded =
            std::make_shared<Sprite>(Sprite{.name = found->first,
                                            .size = entry.size,
                                            .slice = entry.slice,
                                            .texture = TextureOf(entry.page),
                                            .uv = {entry.pixels.min / pageSize, entry.pixels.max / pageSize}});
    }
    // Asked on every call and not just the first, since the decoded pixels may have been dropped
    // meanwhile. The texture is null when the page's file wasn't found; the sprite then still has
    // its size.
    if (entry.loaded->texture && Renderer::Exists()) Renderer::Get().Prepare(entry.loaded->texture);
    return entry.loaded;
}

std::shared_ptr<Texture> SpriteLibrary::TextureOf(const std::string& pageName) {
    Page& page = _pages.at(pageName);
    if (auto texture = page.texture.lock()) return texture;

    const auto file = Resources::Locate("atlases/" + pageName);
    if (!file) {
        ReportMissing(fmt::format("atlas page \"{}\"", pageName));
        return nullptr;
    }
    // The root of pixels over square units is the mean density, in which large sprites weigh more:
    // 200 by 100 pixels shown at 2 by 1 units give the root of 20000 / 2, which is 100 pixels per
    // unit.
    auto texture =
        std::make_shared<Texture>(*file, static_cast<int>(page.pixelSize.x), static_cast<int>(page.pixelSize.y),
                                  std::sqrt(page.spritePixels / page.spriteUnits));
    page.texture = texture;
    return texture;
}

std::vector<std::string> SpriteLibrary::List(std::string_view prefix) const {
    std::vector<std::string> names;
    // The names are sorted, so all that share a prefix stand next to each other from the lower
    // bound on.
    for (auto entry = _entries.lower_bound(prefix); entry != _entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        names.push_back(entry->first);
    }
    return names;
}

void SpriteLibrary::ReleaseUnused() {
    for (auto& [name, entry] : _entries) {
        // A count of one means that only the library holds it; an entry that isn't loaded counts
        // zero.
        if (entry.loaded.use_count() == 1) entry.loaded.reset();
    }
}

}  // namespace lake
