/*
 * Reads the sprite table once, sums up the extent and areas of each atlas page, and builds sprites
 * and textures from that when they are first loaded. An entry holds its sprite and the sprite
 * holds its texture, while the page has just a weak pointer to it. So a texture lives as long as
 * one of its sprites, and `ReleaseUnused` lets both go. The whole table must be read before the
 * first `Load`, since any entry may still enlarge a page.
 */
#include "platform/render/atlas/SpriteLibrary.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/base/Diagnostics.h"
#include "platform/base/Json.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace lake {
namespace {

constexpr std::string_view kTable = "sprites.json";

Vec2 PairAt(const Json& numbers, std::size_t first) {
    return {numbers[first].AsFloat(), numbers[first + 1].AsFloat()};
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
    // `ReadText` reports an absent file, so asking `Has` first lets the library start empty and
    // silent without a table.
    const auto text = Resources::Has(kTable) ? Resources::ReadText(kTable) : std::nullopt;
    if (!text) return;
    const JsonResult table = ParseJson(*text);
    if (!table) ReportMissing(fmt::format("{}:{}: {}", kTable, table.line, table.error));
    for (const auto& [name, fields] : table.root.Members()) AddEntry(name, fields);
}

// "rect" holds a corner and a size: 10, 20, 30, 40 covers the pixels from (10, 20) to (40, 60).
// "slice" goes left, top, right, bottom.
void SpriteLibrary::AddEntry(const std::string& name, const Json& fields) {
    const Vec2 corner = PairAt(fields["rect"], 0);
    const Vec2 pixels = PairAt(fields["rect"], 2);
    const Vec2 leftTop = PairAt(fields["slice"], 0);
    const Vec2 rightBottom = PairAt(fields["slice"], 2);
    Entry entry{.page = fields["page"].AsString(),
                .pixels = {corner, corner + pixels},
                .size = PairAt(fields["size"], 0),
                .slice = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y}};
    // Refused before the page is touched, so a page that exists has a positive sum of units to
    // divide by in `TextureOf`.
    if (entry.pixels.IsEmpty() || entry.size.x <= 0 || entry.size.y <= 0) {
        return ReportMissing(fmt::format("{}: \"{}\" has no size", kTable, name));
    }

    Page& page = _pages[entry.page];
    // Sprites that end at (100, 50) and (60, 80) make a page of 100 by 80.
    page.pixelSize = glm::max(page.pixelSize, entry.pixels.max);
    page.spritePixels += pixels.x * pixels.y;
    page.spriteUnits += entry.size.x * entry.size.y;
    _entries.emplace(name, std::move(entry));
}

// The first call builds the sprite and later ones share it, until `ReleaseUnused` drops it. When
// the page's file is missing, the sprite is still returned, with a null texture.
SpriteRef SpriteLibrary::Load(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) return nullptr;

    Entry& entry = found->second;
    if (!entry.loaded) {
        // On a page of 200 by 100, the pixels from (50, 25) to (100, 50) become 0.25, 0.25 to 0.5,
        // 0.5.
        const Vec2 pageSize = _pages.at(entry.page).pixelSize;
        entry.loaded =
            std::make_shared<Sprite>(Sprite{.name = found->first,
                                            .size = entry.size,
                                            .slice = entry.slice,
                                            .texture = TextureOf(entry.page),
                                            .uv = {entry.pixels.min / pageSize, entry.pixels.max / pageSize}});
    }
    if (entry.loaded->texture && Renderer::Exists()) Renderer::Get().Prepare(entry.loaded->texture);
    return entry.loaded;
}

// Sprites of one page share one texture for as long as any of them holds it; after that the file
// is located again.
std::shared_ptr<Texture> SpriteLibrary::TextureOf(const std::string& pageName) {
    Page& page = _pages.at(pageName);
    if (auto texture = page.texture.lock()) return texture;

    const auto file = Resources::Locate("atlases/" + pageName);
    if (!file) {
        ReportMissing(fmt::format("atlas page \"{}\"", pageName));
        return nullptr;
    }
    // The last argument is the page's average of pixels per unit. The root turns the ratio of
    // areas into one of lengths: 10000 pixels over 2500 units give 2.
    auto texture =
        std::make_shared<Texture>(*file, static_cast<int>(page.pixelSize.x), static_cast<int>(page.pixelSize.y),
                                  std::sqrt(page.spritePixels / page.spriteUnits));
    page.texture = texture;
    return texture;
}

std::vector<std::string> SpriteLibrary::List(std::string_view prefix) const {
    std::vector<std::string> names;
    // The map is sorted, so the names with this prefix stand together and the walk ends at the
    // first that lacks it.
    for (auto entry = _entries.lower_bound(prefix); entry != _entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        names.push_back(entry->first);
    }
    return names;
}

std::vector<std::shared_ptr<Texture>> SpriteLibrary::LoadedPages() const {
    std::vector<std::shared_ptr<Texture>> pages;
    for (const auto& [name, page] : _pages) {
        if (auto texture = page.texture.lock()) pages.push_back(std::move(texture));
    }
    return pages;
}

void SpriteLibrary::ReleaseUnused() {
    for (auto& [name, entry] : _entries) {
        // A count of 1 is the library's own hold. An entry that isn't loaded counts 0 and is
        // passed over.
        if (entry.loaded.use_count() == 1) entry.loaded.reset();
    }
}

}  // namespace lake
