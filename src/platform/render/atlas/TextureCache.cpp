/*
 * Takes each texture from a background decoding to a copy on the device, and keeps both stages
 * within a budget. An entry with a job is still waiting; `Upload` takes the job away and fills the
 * resident part, and from then on the entry counts as drawn. `Prepare`, `Foresee` and `Use` ask
 * for a texture with growing urgency and renew its last use. `EndFrame` moves the frame count on,
 * by which staleness is measured, and is where drawn entries are trimmed.
 */
#include "platform/render/atlas/TextureCache.h"

#include <algorithm>
#include <utility>

#include "platform/base/Diagnostics.h"

namespace lake {
namespace {

// Budgets are counted in full atlas pages, whose weight goes with the resolution.
constexpr int kPageSide = 2048;
constexpr std::size_t kPagesOnDevice = 8;
constexpr std::size_t kPagesWaiting = 5;

/// A texture that was asked for this lately stays whatever the budget says, or a busy screen would decode for ever.
constexpr std::int64_t kFramesInUse = 120;

// Half resolution halves both sides, hence a quarter of the bytes. `sizeof` stands first so that
// the product is counted in `std::size_t` and not in `int`.
std::size_t BytesOf(int width, int height, Resolution resolution) {
    return sizeof(Pixel) * width * height / (resolution == Resolution::Half ? 4 : 1);
}

}  // namespace

// When the waiting entries fill their budget and are all too fresh to drop, nothing is stored, and
// a later call tries again.
void TextureCache::Prepare(const std::shared_ptr<Texture>& texture) {
    const auto known = _entries.find(texture.get());
    if (known != _entries.end() && IsCurrent(known->second)) {
        known->second.lastUse = _frame;
    } else if (Trim(false, kPagesWaiting)) {
        _decoder.Add(EntryOf(texture).job);
    }
}

void TextureCache::Foresee(const std::shared_ptr<Texture>& texture) {
    Entry& entry = EntryOf(texture);
    entry.lastUse = _frame;
    // The flag makes sure that a job is handed to `AddDue` once, however many frames foresee it.
    if (entry.job && !std::exchange(entry.isForeseen, true)) _decoder.AddDue(entry.job);
    // Its upload is done while it is still hidden, rather than all at once in the frame in which it shows.
    if (entry.job && entry.job->IsDone()) Upload(entry, *texture);
}

// Only looks: it makes no entry and doesn't renew the last use.
const ResidentTexture* TextureCache::Find(const std::shared_ptr<Texture>& texture) const {
    const auto found = _entries.find(texture.get());
    if (found == _entries.end() || found->second.job || !IsCurrent(found->second)) return nullptr;
    return &found->second.resident;
}

const ResidentTexture& TextureCache::Use(const std::shared_ptr<Texture>& texture, bool grey) {
    Entry& entry = EntryOf(texture);
    if (entry.job) Upload(entry, *texture);
    if (grey && entry.resident.pixels && !entry.resident.greyPixels) MakeGreyCopy(entry);
    entry.lastUse = _frame;
    return entry.resident;
}

void TextureCache::EndFrame() {
    ++_frame;
    // Goes before the trimming, so that entries of vanished textures or of another resolution
    // don't use up the budget.
    std::erase_if(_entries, [this](const auto& item) { return !IsCurrent(item.second); });
    Trim(true, kPagesOnDevice);
}

TextureCache::Entry& TextureCache::EntryOf(const std::shared_ptr<Texture>& texture) {
    // A new entry has an empty weak pointer, so it isn't current and is filled in below. The same
    // happens after a change of resolution, which also discards the old device copy.
    Entry& entry = _entries[texture.get()];
    if (!IsCurrent(entry)) {
        const Resolution resolution = texture->ResolutionFor(_pixelsPerUnit);
        entry = {.texture = texture,
                 .resolution = resolution,
                 .bytes = BytesOf(texture->Width(), texture->Height(), resolution),
                 .lastUse = _frame,
                 .job = std::make_shared<DecodeJob>(texture, resolution)};
    }
    return entry;
}

void TextureCache::Upload(Entry& entry, const Texture& texture) {
    // Moving the job out marks the entry as drawn even if the decoding failed, so a bad picture is
    // reported once and not at each use. The local pointer keeps the job alive while its bitmap
    // and coverage are read.
    const std::shared_ptr<DecodeJob> job = std::move(entry.job);
    auto& [bitmap, coverage] = job->Finish();
    if (bitmap.IsEmpty()) {
        ReportMissing("a picture in \"" + texture.File().filename().string() + "\"");
        return;
    }
    ResidentTexture& resident = entry.resident;
    resident.size = Vec2(bitmap.width, bitmap.height);
    // If a side of 101 was halved to 51, the factor is 101 / 51 / 2, about 0.99; an even side
    // gives exactly 1.
    resident.uvScale =
        Vec2(texture.Width(), texture.Height()) / resident.size / (entry.resolution == Resolution::Half ? 2.0f : 1.0f);
    resident.coverage = std::move(coverage);
    resident.pixels = _device.CreateTexture(bitmap.width, bitmap.height);
    resident.pixels->Write(bitmap, 0, 0);
}

void TextureCache::MakeGreyCopy(Entry& entry) {
    Bitmap bitmap = _device.ReadTexture(*entry.resident.pixels);
    if (bitmap.IsEmpty()) return;
    bitmap.TurnGrey();
    entry.resident.greyPixels = _device.CreateTexture(bitmap.width, bitmap.height);
    entry.resident.greyPixels->Write(bitmap, 0, 0);
    // Both copies count towards the budget, and they are dropped together.
    entry.bytes *= 2;
}

bool TextureCache::Trim(bool drawn, std::size_t pages) {
    const std::size_t budget = pages * BytesOf(kPageSide, kPageSide, ResolutionAt(_pixelsPerUnit));
    while (true) {
        std::size_t bytes = 0;
        auto stalest = _entries.end();
        for (auto item = _entries.begin(); item != _entries.end(); ++item) {
            // Skips the other group: entries with a job when trimming the drawn ones, entries
            // without when trimming the waiting ones.
            if (drawn != !item->second.job) continue;
            bytes += item->second.bytes;
            if (stalest == _entries.end() || item->second.lastUse < stalest->second.lastUse) stalest = item;
        }
        if (bytes < budget) return true;
        // An empty group has already returned above with 0 bytes, so `stalest` is an entry here.
        // In frame 200 one last used in frame 80 stays, and one from frame 79 goes.
        if (_frame - stalest->second.lastUse <= kFramesInUse) return false;
        _entries.erase(stalest);
    }
}

bool TextureCache::IsCurrent(const Entry& entry) const {
    const auto texture = entry.texture.lock();
    return texture && texture->ResolutionFor(_pixelsPerUnit) == entry.resolution;
}

}  // namespace lake
