#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace lake {

/// Turns byte offsets in a text into line numbers, for error messages.
class LineIndex {
public:
    explicit LineIndex(std::string_view text) {
        for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            _lineEnds.push_back(at);
        }
    }

    /// Counted from 1.
    int LineAt(size_t offset) const {
        return static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1;
    }

private:
    std::vector<size_t> _lineEnds;
};

}  // namespace lake
