/*
 * Keeps textures ready for drawing, by texture and greyness, within budgets of memory. `Prepare`
 * queues a decode ahead of need; `Use` waits for it or does it on the spot, then uploads the
 * result. An entry with a job is still waiting, one without has been through `Upload`, and the two
 * kinds have separate budgets. `EndFrame` advances the frame count and erases entries, so what
 * `Use` returned mustn't be kept beyond it.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>

#include "platform/base/Diagnostics.h"

namespace lake {
namespace {

// Budgets are counted in full atlas pages, whose weight goes with the resolution.
constexpr int kPageSide = 2048;
// A full page takes 4 * 2048 * 2048 bytes, or 16 MiB, so eight take 128 MiB; at half resolution a
// page takes 4 MiB.
constexpr std::size_t kPagesOnDevice = 8;
constexpr std::size_t kPagesWaiting = 4;

/// A texture that was drawn this lately stays whatever the budget says, or a busy screen would decode for ever.
constexpr std::int64_t kFramesInUse = 120;
/// How long decoded pixels wait for their first drawing.
constexpr std::int64_t kFramesWaiting = 600;

std::size_t BytesOf(int width, int height, Resolution resolution) {
    return sizeof(Pixel) * width * height / (resolution == Resolution::Half ? 4 : 1);
}

}  // namespace

void TextureCache::Prepare(const std::shared_ptr<Texture>& texture) {
    const auto known = _entries.find({texture.get(), false});
    if (known != _entries.end() && IsCurrent(known->second)) return;
    // The budget is checked before the addition, so the last texture may overshoot it. One that is
    // turned away is decoded when `Use` asks for it. The decoder gets only a weak pointer, so
    // erasing the entry also cancels a job still in the queue.
    if (Bytes(false) < kPagesWaiting * PageBytes()) _decoder.Add(EntryOf(texture, false).job);
}

const ResidentTexture& TextureCache::Use(const std::shared_ptr<Texture>& texture, bool grey) {
    Entry& entry = EntryOf(texture, grey);
    if (entry.job) Upload(entry, *texture);
    entry.lastUse = _frame;
    return entry.resident;
}

void TextureCache::EndFrame() {
    ++_frame;
    std::erase_if(_entries, [this](const auto& item) {
        const Entry& entry = item.second;
        return !IsCurrent(entry) || (entry.job && _frame - entry.lastUse > kFramesWaiting);
    });
    while (Bytes(true) > kPagesOnDevice * PageBytes()) {
        // Waiting entries count as used right now and so come after every drawn one, whose last
        // use is at least a frame old here. Erasing them wouldn't lower this sum.
        const auto stalest = std::ranges::min_element(
            _entries, {}, [this](const auto& item) { return item.second.job ? _frame : item.second.lastUse; });
        if (_frame - stalest->second.lastUse <= kFramesInUse) break;
        _entries.erase(stalest);
    }
}

TextureCache::Entry& TextureCache::EntryOf(const std::shared_ptr<Texture>& texture, bool grey) {
    Entry& entry = _entries[{texture.get(), grey}];
    // A new entry has no texture and counts as outdated, so one branch both fills and replaces.
    // This also covers a new texture at the address of a dead one, as the old weak pointer has
    // expired.
    if (!IsCurrent(entry)) {
        const Resolution resolution = texture->ResolutionFor(_pixelsPerUnit);
        entry = {.texture = texture,
                 .resolution = resolution,
                 .bytes = BytesOf(texture->Width(), texture->Height(), resolution),
                 .lastUse = _frame,
                 .job = std::make_shared<DecodeJob>(texture, resolution, grey)};
    }
    return entry;
}

void TextureCache::Upload(Entry& entry, const Texture& texture) {
    // Without its job the entry counts as drawn even if decoding failed, so a damaged picture is
    // reported once and not tried again while the entry lasts.
    const std::shared_ptr<DecodeJob> job = std::move(entry.job);
    auto& [bitmap, coverage] = job->Finish();
    if (bitmap.IsEmpty()) {
        ReportMissing("a picture in \"" + texture.File().filename().string() + "\"");
        return;
    }
    ResidentTexture& resident = entry.resident;
    resident.size = Vec2(bitmap.width, bitmap.height);
    // Odd sides round up when halved, so the picture may not fill the bitmap: a width of 5 becomes
    // 3, and 5 / 3 / 2 says that it ends at 0.83 of it.
    resident.uvScale =
        Vec2(texture.Width(), texture.Height()) / resident.size / (entry.resolution == Resolution::Half ? 2.0f : 1.0f);
    resident.coverage = std::move(coverage);
    resident.pixels = _device.CreateTexture(bitmap.width, bitmap.height);
    resident.pixels->Write(bitmap, 0, 0);
}

bool TextureCache::IsCurrent(const Entry& entry) const {
    const auto texture = entry.texture.lock();
    return texture && texture->ResolutionFor(_pixelsPerUnit) == entry.resolution;
}

std::size_t TextureCache::Bytes(bool drawn) const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : _entries) {
        if (drawn == !entry.job) bytes += entry.bytes;
    }
    return bytes;
}

std::size_t TextureCache::PageBytes() const {
    return BytesOf(kPageSide, kPageSide, ResolutionAt(_pixelsPerUnit));
}

}  // namespace lake
