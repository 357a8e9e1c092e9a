#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Current.h"
#include "platform/render/atlas/Sprite.h"

namespace lake {

class Json;

/// The sprites that the content build lists in "sprites.json", and the atlas pages that they lie on.
class SpriteLibrary final : public Current<SpriteLibrary> {
public:
    SpriteLibrary();

    /// Null when there is no such sprite.
    SpriteRef Load(std::string_view name);
    [[nodiscard]] bool Has(std::string_view name) const { return _entries.contains(name); }
    [[nodiscard]] std::vector<std::string> List(std::string_view prefix) const;

    /// Lets go of the sprites that nothing else holds, and so of the pages that have no sprite left.
    void ReleaseUnused();
    /// The pages that some sprite holds now.
    [[nodiscard]] std::vector<std::shared_ptr<Texture>> LoadedPages() const;

private:
    struct Page {
        /// A page ends where its last sprites do.
        Vec2 pixelSize{};
        float spritePixels = 0;
        float spriteUnits = 0;
        std::weak_ptr<Texture> texture;
    };

    struct Entry {
        std::string page;
        Rect pixels;
        Vec2 size{};
        Insets slice;
        SpriteRef loaded;
    };

    void AddEntry(const std::string& name, const Json& fields);
    std::shared_ptr<Texture> TextureOf(const std::string& pageName);

    std::map<std::string, Page> _pages;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace lake
