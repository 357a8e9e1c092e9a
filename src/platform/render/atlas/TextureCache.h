#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/render/GraphicsDevice.h"
#include "platform/render/atlas/PageDecoder.h"

namespace lake {

/// A texture as it lies on the device.
struct ResidentTexture {
    /// Null when its pixels couldn't be read.
    std::unique_ptr<DeviceTexture> pixels;
    /// Made when it is first asked for, since there are no shaders to take the colour out.
    std::unique_ptr<DeviceTexture> greyPixels;
    Vec2 size{};
    /// Turns a sprite's coordinates into the device's, which differ a little when an odd side was halved.
    Vec2 uvScale{1};
    Coverage coverage;

    [[nodiscard]] DeviceTexture* Pixels(bool grey) const { return (grey ? greyPixels : pixels).get(); }
};

/// Keeps on the device the textures that are being drawn, at the resolution that suits the window.
class TextureCache {
public:
    explicit TextureCache(GraphicsDevice& device) : _device(device) {}

    void SetPixelsPerUnit(float pixelsPerUnit) { _pixelsPerUnit = pixelsPerUnit; }
    /// Starts to decode it in the background, unless too much is already waiting to be drawn.
    void Prepare(const std::shared_ptr<Texture>& texture);
    /// It is about to be drawn: it is decoded before what was only prepared, and however much waits already, and
    /// put on the device once it is.
    void Foresee(const std::shared_ptr<Texture>& texture);
    /// Null until its pixels are on the device.
    [[nodiscard]] const ResidentTexture* Find(const std::shared_ptr<Texture>& texture) const;
    /// Waits for its pixels if need be. The result lasts until `EndFrame`.
    const ResidentTexture& Use(const std::shared_ptr<Texture>& texture, bool grey);
    /// Drops the textures that are gone and, beyond the budget, those that haven't been drawn for the longest.
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        Resolution resolution = Resolution::Full;
        std::size_t bytes = 0;
        std::int64_t lastUse = 0;
        /// Set from the start of the decoding until the first drawing.
        std::shared_ptr<DecodeJob> job;
        bool isForeseen = false;
        ResidentTexture resident;
    };

    Entry& EntryOf(const std::shared_ptr<Texture>& texture);
    void Upload(Entry& entry, const Texture& texture);
    void MakeGreyCopy(Entry& entry);
    /// Drops the stalest of the entries that have been drawn, or of those that haven't yet, until they take up less
    /// than that many full atlas pages. False when the rest are too fresh for that.
    bool Trim(bool drawn, std::size_t pages);
    [[nodiscard]] bool IsCurrent(const Entry& entry) const;

    GraphicsDevice& _device;
    float _pixelsPerUnit = 1;
    std::int64_t _frame = 0;
    std::map<const Texture*, Entry> _entries;
    PageDecoder _decoder;
};

}  // namespace lake
