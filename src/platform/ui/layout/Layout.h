#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

class Text;

/// Sizes or places nodes by their content. It runs in every late frame while it is enabled.
class Layout : public Component {
public:
    /// Lays out `node` and what lies under it now, the innermost first.
    static void Rebuild(Node& node);

protected:
    virtual void Arrange() = 0;

private:
    void OnLateFrame() override;
};

/// Lines its active children up by their sizes; their scale doesn't count.
class LineLayout : public Layout {
public:
    /// Start is the left or the top.
    enum class Alignment { Start, Center, End };

    float Spacing = 0;
    Insets Padding;
    Alignment Along = Alignment::Center;
    Alignment Across = Alignment::Center;
    /// The node grows and shrinks with the line.
    bool FitContent = false;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Bind(Bindings& bindings) override;
    void Arrange() override;

    int _axis;
};

/// From left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

/// From top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

/// Gives its node the width or the height that the text on it needs.
class FitText final : public Layout {
private:
    void Bind(Bindings& bindings) override;
    void Arrange() override;

    Ref<Text> _text;
    bool _width = true;
    bool _height = false;
    float _maxWidth = 1000;
};

/// A child that its parent's row or column leaves alone.
class IgnoreLayout final : public Component {};

}  // namespace lake
