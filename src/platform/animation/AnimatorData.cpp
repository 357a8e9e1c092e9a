/*
 * Turns an animator's XML, with the files it includes, into one AnimatorData, and samples its
 * tracks over time. The reader first walks the elements in file order and collects clips, states,
 * transitions and targets, noting the state and clip names they mention. Only when every file is
 * in does it resolve those names, so an element may name one that comes later. Sampling relies on
 * what the reading ensures: a track has at least one key, and its keys are in order of time.
 */
#include "platform/animation/AnimatorData.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/base/Diagnostics.h"
#include "platform/base/Parse.h"
#include "platform/resources/XmlResource.h"

namespace lake {

namespace {

// The file asked for has depth 0, so includes nest eight deep and one more is reported as
// unexpected. This also ends files that include each other in a circle.
constexpr int kMaxIncludeDepth = 8;

/// In the order of `Property`.
constexpr std::array<std::string_view, 13> kPropertyNames{
    "x", "y", "scaleX", "scaleY", "angle", "width", "height", "alpha", "color", "fill", "active", "emit", "sprite"};

// One name may stand for two properties, which then get a track each from the same keys. An
// unknown name gives an empty list.
std::vector<Property> PropertiesNamed(std::string_view name) {
    if (name == "scale") return {Property::ScaleX, Property::ScaleY};
    const auto* found = std::ranges::find(kPropertyNames, name);
    if (found == kPropertyNames.end()) return {};
    return {static_cast<Property>(found - kPropertyNames.begin())};
}

/// An element with its file, which reads attributes and reports what is wrong with them.
struct Source {
    const XmlElement& xml;
    const std::string& file;

    [[nodiscard]] std::string Place() const { return fmt::format("{}:{}", file, xml.line); }
    void Fail(const std::string& problem) const { ReportMissing(fmt::format("{}: {}", Place(), problem)); }

    template <class T>
    [[nodiscard]] T Get(std::string_view name, T value = {}) const {
        // An absent attribute quietly gives the default; only text that doesn't parse is reported.
        const std::string* text = xml.Find(name);
        if (text && !Parse(*text, value)) Fail(fmt::format("{} can't be \"{}\"", name, *text));
        return value;
    }
    [[nodiscard]] std::string Text(std::string_view name) const { return Get<std::string>(name); }
};

class AnimatorReader {
public:
    AnimatorData Read(std::string_view name) {
        _data.file = name;
        ReadFile(name, 0);
        Link();
        return std::move(_data);
    }

private:
    /// A name that can only be checked when every file is read.
    struct Mention {
        std::string name;
        std::string place;
    };

    void ReadFile(std::string_view name, int depth) {
        const std::string file = fmt::format("animators/{}.xml", name);
        const std::optional<XmlElement> root = ReadXmlResource(file);
        if (!root) return;
        for (const XmlElement& xml : root->children) {
            const Source source{xml, file};
            if (xml.name == "Clip") {
                ReadClip(source);
            } else if (xml.name == "State") {
                AddState(source, source.Text("clip"));
            } else if (xml.name == "Trigger") {
                ReadTrigger(source);
            } else if (xml.name == "Include" && depth < kMaxIncludeDepth) {
                // Read in place: a clip or state above the Include wins over one of the same name
                // in the included file, and one below it loses.
                ReadFile(source.Text("file"), depth + 1);
            } else {
                source.Fail("unexpected " + xml.name);
            }
        }
    }

    void AddState(const Source& source, const std::string& clip) {
        // The first state of a name stays, and a later one is dropped without a report. Both lists
        // grow together, so that Link can pair them by index.
        if (HasState(source.Text("name"))) return;
        _data.states.push_back({source.Text("name"), 0, MentionState(source, source.Text("next"))});
        _clipsOfStates.push_back({clip, source.Place()});
    }

    void ReadClip(const Source& source) {
        AnimationClip clip{source.Text("name"), 0, source.Get<bool>("loop"), {}, {}};
        // Leaves before the tracks are read, so that a dropped clip adds no targets or sprite
        // names.
        if (FindClip(clip.name) != _data.clips.end()) return;
        for (const XmlElement& xml : source.xml.children) {
            const Source child{xml, source.file};
            if (xml.name == "Track") {
                ReadTrack(child, clip);
            } else if (xml.name == "Event") {
                clip.events.push_back({child.Get<float>("time"), child.Text("name"), child.Get<bool>("always")});
            } else {
                child.Fail("unexpected " + xml.name);
            }
        }
        std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);

        // Without a length of its own the clip ends at its last key or event: keys up to 0.5 and
        // an event at 0.8 give 0.8. A negative length becomes 0.
        float last = clip.events.empty() ? 0 : clip.events.back().time;
        for (const AnimationTrack& track : clip.tracks) last = std::max(last, track.keys.back().time);
        clip.length = std::max(source.Get("length", last), 0.f);
        if (!clip.events.empty() && clip.events.back().time > clip.length) source.Fail("an event lies past the end");
        clip.loop = clip.loop && clip.length > 0;

        // Every clip kept here also gives a state of its own name, unless a State read earlier has
        // taken that name. This comes before the move below, which empties the clip.
        AddState(source, clip.name);
        _data.clips.push_back(std::move(clip));
    }

    void ReadTrack(const Source& source, AnimationClip& clip) {
        const std::vector<Property> properties = PropertiesNamed(source.Text("property"));
        if (properties.empty()) return source.Fail("no such property");

        std::vector<Keyframe> keys;
        const std::string text = source.Text("keys");
        for (const std::string_view key : SplitWords(text, ",")) {
            // One unreadable key drops the whole track. Parsing by the first property is enough,
            // since only "scale" gives two and both take a plain number.
            if (!ReadKey(key, properties.front(), keys.emplace_back())) {
                return source.Fail(fmt::format("a key can't be \"{}\"", key));
            }
        }
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe::time)) {
            return source.Fail("the keys are absent or out of order");
        }
        for (const Property property : properties) {
            clip.tracks.push_back({TargetIndex(source, property), ChangesInSteps(property), keys});
        }
    }

    bool ReadKey(std::string_view text, Property property, Keyframe& key) {
        const std::vector<std::string_view> words = SplitWords(text);
        if (words.size() < 2 || words.size() > 3 || !Parse(words[0], key.time)) return false;
        if (words.size() == 3 && !Parse(words[2], key.ease)) return false;

        if (property == Property::Sprite) {
            // A sprite key holds an index into spriteNames, taken before the name is appended, so
            // the first gets 0. Its track steps from key to key by inSteps, if ChangesInSteps says
            // so.
            key.value.x = static_cast<float>(_data.spriteNames.size());
            _data.spriteNames.emplace_back(words[1]);
            return HasSprite(words[1]);
        }
        if (Color color; property == Property::Color) {
            const bool parsed = Parse(words[1], color);
            key.value = {color.r, color.g, color.b, color.a};
            return parsed;
        }
        return Parse(words[1], key.value.x);
    }

    // Tracks of different clips share one target for the same node and property. The first to name
    // it settles whether it is optional and which place is recorded.
    std::size_t TargetIndex(const Source& source, Property property) {
        const std::string node = source.Text("node");
        auto& targets = _data.targets;
        const auto found = std::ranges::find_if(
            targets, [&](const AnimationTarget& target) { return target.node == node && target.property == property; });
        if (found != targets.end()) return static_cast<std::size_t>(found - targets.begin());
        targets.push_back({node, property, source.Get<bool>("optional"), source.Place()});
        return targets.size() - 1;
    }

    void ReadTrigger(const Source& source) {
        const auto from = source.Get<std::vector<std::string>>("from");
        for (const std::string& state : from) MentionState(source, state);
        _data.transitions.push_back({source.Text("name"), from, MentionState(source, source.Text("to")),
                                     source.Get<bool>("atEnd"), source.Get<float>("blend")});
    }

    std::string MentionState(const Source& source, const std::string& name) {
        if (!name.empty()) _mentionedStates.push_back({name, source.Place()});
        return name;
    }

    // Entry i of _clipsOfStates belongs to state i. A state whose clip is unknown is reported and
    // keeps index 0, which exists in any data that ReadAnimator hands out, as it gives null
    // without clips.
    void Link() {
        for (std::size_t i = 0; i < _data.states.size(); ++i) {
            const auto& [name, place] = _clipsOfStates[i];
            if (const auto clip = FindClip(name); clip != _data.clips.end()) {
                _data.states[i].clip = static_cast<std::size_t>(clip - _data.clips.begin());
            } else {
                ReportMissing(fmt::format("{}: no clip \"{}\"", place, name));
            }
        }
        for (const auto& [name, place] : _mentionedStates) {
            if (!HasState(name)) ReportMissing(fmt::format("{}: no state \"{}\"", place, name));
        }
    }

    [[nodiscard]] bool HasState(const std::string& name) const {
        return std::ranges::find(_data.states, name, &AnimatorState::name) != _data.states.end();
    }

    std::vector<AnimationClip>::iterator FindClip(const std::string& name) {
        return std::ranges::find(_data.clips, name, &AnimationClip::name);
    }

    AnimatorData _data;
    std::vector<Mention> _clipsOfStates;
    std::vector<Mention> _mentionedStates;
};

}  // namespace

PropertyValue AnimationTrack::At(float time) const {
    // Finds the first key later than the time, so the divisor below is above 0 even when keys
    // share a time. Keys "0 1, 0.5 2, 0.5 5" jump: just before 0.5 the value nears 2, at 0.5 it is
    // 5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& previous = *(next - 1);
    if (next == keys.end() || inSteps) return previous.value;
    // The ease is that of the key ahead. From 10 at time 0 to 20 at time 1, time 0.25 gives a
    // share of 0.25 before easing, and 12.5 if the ease leaves it so.
    const float share = Eased(next->ease, (time - previous.time) / (next->time - previous.time));
    return previous.value + (next->value - previous.value) * share;
}

std::shared_ptr<const AnimatorData> ReadAnimator(std::string_view name) {
    auto data = std::make_shared<const AnimatorData>(AnimatorReader().Read(name));
    return data->clips.empty() ? nullptr : data;
}

}  // namespace lake
