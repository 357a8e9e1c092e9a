/*
 * Draws small scenes given as XML and reads single pixels back, to check the order of drawing,
 * clipping, image modes, lines, captures and atlas sprites. Show puts up the tree, Draw renders
 * it, and At then reads the picture by screen position, with the origin in the middle and black
 * where nothing was drawn. Other tests count draw calls instead, because merging calls and leaving
 * out hidden pictures must save work without changing a pixel. Sprites are mostly painted in code,
 * so that the expected colour at any point can be worked out.
 */
#include <sstream>

#include <fmt/format.h>

#include "platform/effects/Line.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/Capture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "support/PictureTest.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Paints a square sprite pixel by pixel. Its size in units equals its side in pixels, so positions
// in a picture stretched to 400 from 100 are simply four times those in the bitmap.
SpriteRef MakeSprite(int side, const std::function<Pixel(int, int)>& pixelAt, Insets slice = {}) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) bitmap.At(x, y) = pixelAt(x, y);
    }
    return std::make_shared<Sprite>(Sprite{.size = Vec2(static_cast<float>(side)),
                                           .slice = slice,
                                           .texture = std::make_shared<Texture>(bitmap, 1.0f),
                                           .uv = kWholeSprite});
}

/// Blue inside a red border of 20.
SpriteRef Framed(Insets slice) {
    return MakeSprite(
        100,
        [](int x, int y) {
            // The smallest of the four distances to an edge decides: x = 19 is still red, x = 20
            // is blue, and on the far side x = 79 is blue and x = 80 is red.
            return std::min({x, y, 99 - x, 99 - y}) < 20 ? kRed : kBlue;
        },
        slice);
}

using RendererTest = PictureTest;

TEST_F(RendererTest, SortsByCanvasThenTreeAndAppliesGroupsAndMasks) {
    Show(R"(<Node name="Top">
        <Image name="Raised" solid="true" color="#ff0000" size="100 100"><Canvas order="1"/></Image>
        <Image name="Earlier" solid="true" color="#00ff00" size="300 300"/>
        <Image name="Later" solid="true" color="#0000ff" size="200 200"/>
        <Node name="Window" pos="0 500" size="100 100">
          <Mask/> <Group alpha="0.5"/>
          <Image name="Cut" solid="true" size="300 300" angle="30"/>
          <Image name="Hidden" solid="true" color="#ff0000" size="300 300" active="false"/>
        </Node>
        <Image name="Light" solid="true" additive="true" color="#ff0000" pos="0 125" size="40 40"/>
      </Node>)");
    Draw();
    EXPECT_FALSE(Display().IsSoftware());
    // Raised comes first in the tree, yet its canvas order puts it on top. Later covers Earlier
    // out to 100, and beyond that Earlier shows out to 150.
    EXPECT_THAT(At(0, 0), IsColor(255, 0, 0));
    EXPECT_THAT(At(80, 0), IsColor(0, 0, 255));
    EXPECT_THAT(At(130, 0), IsColor(0, 255, 0));
    // Just inside the corner of the mask, which ends at 50 from (0, 500). White at half alpha over
    // black gives 128; the two points after it lie 4 outside the mask.
    EXPECT_THAT(At(46, 546), IsColor(128, 128, 128));
    EXPECT_THAT(At(54, 500), IsColor(0, 0, 0));
    EXPECT_THAT(At(0, 446), IsColor(0, 0, 0));
    // The additive red falls on Earlier's green, above the edge of Later, and the two add up to
    // yellow.
    EXPECT_THAT(At(0, 125), IsColor(255, 255, 0));
}

TEST_F(RendererTest, ParticlesAndLinesSortAmongTheCanvasesByTheirOwnLayerAndOrder) {
    Node& top = Show(R"(<Node name="Top">
        <Image name="Card" solid="true" color="#0000ff" size="400 400"><Canvas layer="CardLayer" order="5"/></Image>
        <Line name="Under" width="40" color="#ff0000" layer="CardLayer" order="4"/>
        <Line name="Over" width="40" color="#00ff00" layer="CardLayer" order="6"/>
        <Node name="Dialog"><Canvas layer="DialogLayer"/>
          <ParticleSystem name="Sparks" burst="1" life="9" particleSize="600" layer="Background"/>
        </Node>
      </Node>)");
    top.Find("Under")->Get<Line>()->Points = {{-300, 100}, {300, 100}};
    top.Find("Over")->Get<Line>()->Points = {{-300, -100}, {300, -100}};
    Run(0.02f);
    Draw();
    // The red line has order 4 and passes behind the card, which ends at x 200; it shows again at
    // 250.
    EXPECT_THAT(At(0, 100), IsColor(0, 0, 255));
    EXPECT_THAT(At(250, 100), IsColor(255, 0, 0));
    EXPECT_THAT(At(0, -100), IsColor(0, 255, 0));
    // The sparks hang under the dialog's canvas, but their own layer puts them behind the card. At
    // 250, past its edge, they are seen.
    EXPECT_THAT(At(0, 0), IsColor(0, 0, 255));
    EXPECT_THAT(At(250, 0), IsColor(255, 255, 255));
}

TEST_F(RendererTest, RowsShareDrawCallsButNothingMovesUnderWhatItCovers) {
    std::string rows;
    for (int row = 0; row < 10; ++row) {
        rows += fmt::format(
            R"(<Image name="Row" solid="true" pos="0 {}" size="600 100"><Text name="Label" text="Row" color="#000000"/></Image>)",
            row * 100);
    }
    Node& top = Show(fmt::format(
        R"(<Node name="Top">{}<Image name="Lid" solid="true" color="#ff0000" size="200 80" active="false"/></Node>)",
        rows));
    Draw();
    // The rows don't overlap, so all ten pictures can go in one call and all ten labels in
    // another, although the tree has them in turns.
    EXPECT_EQ(Renderer::Get().DrawCalls(), 2);

    top.Find("Lid")->SetActive(true);
    Draw();
    // The lid is a solid picture like the rows and could join their call, but it would then lie
    // under the label of row 0. Going along the label finds any black letter that shows through.
    for (int x = -60; x < 60; x += 2) ASSERT_THAT(At(x, 0), IsColor(255, 0, 0));
}

TEST_F(RendererTest, ImagesSliceFitCropAndFill) {
    // Where an image leaves a place empty, the cleared background is read: black, but opaque.
    constexpr Pixel kNothing{0, 0, 0, 255};
    const Insets all{20, 20, 20, 20};
    const struct {
        const char* attributes;
        Insets slice;
        int x, y;
        Pixel expected;
    } cases[] = {
        {R"(size="400 400")", {}, 160, 0, kRed},
        {R"(size="400 400")", all, 170, 170, kBlue},
        {R"(size="400 400")", all, 190, 0, kRed},
        {R"(size="400 20")", all, 184, 0, kRed},
        {R"(size="800 200")", {20, 0, 20, 0}, 368, 0, kRed},
        {R"(size="800 200")", {20, 0, 20, 0}, 330, 0, kBlue},
        {R"(size="400 100" keepAspect="true")", {}, 60, 0, kNothing},
        {R"(size="400 100" cover="true")", {}, 0, 44, kBlue},
        {R"(size="400 100" cover="true")", {}, 0, 60, kNothing},
        {R"(size="400 400" fill="0.5")", {}, -10, 0, kBlue},
        {R"(size="400 400" fill="0.5")", all, 10, 0, kNothing},
        {R"(size="400 400" fill="0.5" fillFrom="Top")", {}, 0, -10, kNothing},
        {R"(size="400 400" fill="0.3" fillFrom="Radial")", {}, 190, 190, kRed},
        {R"(size="400 400" fill="0.3" fillFrom="Radial")", {}, 60, -60, kNothing},
        {R"(size="400 400" grey="true")", {}, 190, 0, {76, 76, 76, 255}},
    };
    // Stretched to 400, the red border is 80 wide, so 160 is red; sliced on all sides it stays 20,
    // so 170 is blue. Sliced at the sides only, it grows with the height: at 200 high it is 40
    // wide, which takes in 368 but not 330. A radial fill of 0.3 is 108 degrees and can't hold
    // both (190, 190) and (60, -60), a quarter turn apart. Grey turns full red into 0.299 * 255 =
    // 76.
    for (const auto& [attributes, slice, x, y, expected] : cases) {
        Show(fmt::format(R"(<Image name="Top" {}/>)", attributes)).Get<Image>()->SetSprite(Framed(slice));
        Draw();
        EXPECT_EQ(At(x, y), expected) << attributes << " at " << x << " " << y;
    }
}

TEST_F(RendererTest, LargeSpriteIsWholeThoughItsClearAndOpaquePartsAreDrawnApart) {
    Node& top = Show(
        R"(<Image name="Ground" solid="true" color="#00ff00" size="1080 1920"><Image name="Disc" size="1013 1013" pos="3 7"/></Image>)");
    // The disc has large opaque and clear areas with a curved edge between them, and 1013 is no
    // whole multiple of 700, so the pieces don't meet on round positions.
    top.Child(0).Get<Image>()->SetSprite(
        MakeSprite(700, [](int x, int y) { return std::hypot(x - 350, y - 350) < 300 ? kRed : Pixel{}; }));
    Draw();
    for (int y = -500; y < 500; y += 2) {
        for (int x = -500; x < 500; x += 2) {
            const double distance = std::hypot(x - 3, y - 7);
            // The radius of 300 becomes 300 * 1013 / 700 = 434. A band of 10 on either side is
            // left out, since pixels on the edge may be blended.
            if (std::abs(distance - 434) > 10) {
                ASSERT_EQ(At(x, y), (distance < 434 ? kRed : Pixel{0, 255, 0, 255})) << x << " " << y;
            }
        }
    }
}

TEST_F(RendererTest, NothingIsDrawnUnderAnOpaquePictureOfTheWholeScreen) {
    const SpriteRef opaque = MakeSprite(64, [](int, int) { return kBlue; });
    // A single clear pixel in a corner is enough to make the picture no cover.
    const SpriteRef holed = MakeSprite(64, [](int x, int y) { return x == 63 && y == 0 ? Pixel{} : kBlue; });
    const struct {
        const char* attributes;
        const SpriteRef& sprite;
        bool hides;
    } cases[] = {
        {R"(size="1080 1920")", opaque, true},
        {R"(size="1300 2100" pos="20 -30")", opaque, true},
        {R"(size="1080 1900")", opaque, false},
        {R"(size="3000 3000" angle="10")", opaque, false},
        {R"(size="1080 1920" color="#ffffff80")", opaque, false},
        {R"(size="1080 1920" additive="true")", opaque, false},
        {R"(size="1080 1920")", holed, false},
    };
    // The second cover is off centre but still reaches past all four edges: -630 to 670 across and
    // -1080 to 1020 upwards. At 1900 high, strips of 10 stay open above and below. The turned one
    // does cover the screen, yet is drawn as if it didn't.
    for (const auto& [attributes, sprite, hides] : cases) {
        const auto drawCalls = [&](bool withUnder) {
            Node& top = Show(fmt::format(R"(<Node name="Top">{}<Image name="Cover" {}/></Node>)",
                                         withUnder ? R"(<Image name="Under" size="300 300"/>)" : "", attributes));
            if (withUnder) top.Find("Under")->Get<Image>()->SetSprite(Framed({}));
            top.Find("Cover")->Get<Image>()->SetSprite(sprite);
            // The first drawing puts the cover's pixels on the device, and only then is it known to be opaque.
            Draw();
            Draw();
            return Renderer::Get().DrawCalls();
        };
        // The cover alone gives the count to compare with; if adding a picture under it costs no
        // further call, that picture was left out.
        const int alone = drawCalls(false);
        EXPECT_FALSE(Renderer::Get().LeftOutUnderCover()) << attributes;
        // This call also draws the scene that the checks after it look at, so it has to come
        // before them.
        EXPECT_EQ(drawCalls(true) == alone, hides) << attributes;
        EXPECT_EQ(Renderer::Get().LeftOutUnderCover(), hides) << attributes;
        if (hides) {
            EXPECT_EQ(At(0, 0), kBlue) << attributes;
        }
    }
}

TEST_F(RendererTest, LineRunsThroughWorldPointsAndBearsRepeatedOnes) {
    Node& top = Show(R"(<Line name="Top" pos="300 300" width="40" color="#ff0000"/>)");
    // The points don't move with the node at (300, 300). The repeated point makes a piece of no
    // length, which has no direction to build a width from, and the corner must still come out
    // whole.
    top.Get<Line>()->Points = {{-200, 0}, {0, 0}, {0, 0}, {0, -200}};
    Draw();
    EXPECT_EQ(At(-150, 10), kRed);
    EXPECT_EQ(At(10, -150), kRed);
    // Half of the width of 40 is 20, so 30 above the line is clear.
    EXPECT_THAT(At(-150, 30), IsColor(0, 0, 0));
}

TEST_F(RendererTest, CaptureKeepsOneSubtreeAsItStood) {
    Node& top = Show(R"(<Node name="Top">
        <Image name="Ground" solid="true" color="#0000ff" size="1080 1920"/>
        <Image name="Model" solid="true" color="#ff0000" pos="200 400" size="100 100"/>
        <Image name="Photo" size="1080 1920" pos="-200 0"/>
      </Node>)");
    EXPECT_EQ(CaptureSprite(top)->size, Screen::Size()) << "without a renderer";

    Draw();
    // The capture is as large as the screen, with the model at its own place and nothing around
    // it. The photo stands 200 to the left, so the model at (200, 400) appears at (0, 400), and
    // the ground shows through elsewhere.
    top.Find("Photo")->Get<Image>()->SetSprite(CaptureSprite(*top.Find("Model")));
    // With the model gone, the red at (0, 400) can only come from the picture taken before.
    top.Find("Model")->SetActive(false);
    Draw();
    EXPECT_EQ(At(0, 400), kRed);
    EXPECT_EQ(At(0, -400), kBlue);
    EXPECT_EQ(At(200, 400), kBlue);
}

TEST_F(RendererTest, AtlasSpritesLoadDrawAndGoWhenNothingHoldsThem) {
    Show(R"(<Image name="Corner" solid="true" color="#ff0000" pos="-440 860" size="200 200"/>)");
    Draw();
    AddFile("atlases/broken.png", "\x89PNG\r\n\x1a\n and no more");
    // The drawn picture itself becomes the atlas page. It is saved at half size, 540 x 960, so the
    // red square of 200 in the screen's top left corner fills the first 100 x 100 pixels, just the
    // rect of a/red.
    ASSERT_TRUE(Display().SavePng(FileAt("atlases/page.png")));
    AddFile("sprites.json", R"({
        "a/red": {"page": "page.png", "rect": [0, 0, 100, 100], "size": [200, 100]},
        "a/rest": {"page": "page.png", "rect": [440, 860, 100, 100], "size": [10, 10]},
        "broken": {"page": "broken.png", "rect": [0, 0, 8, 8], "size": [8, 8]}})");

    Node& top = Show(R"(<Image name="Red" sprite="a/red"><Image name="Broken" sprite="broken"/></Image>)");
    // The image was given no size and takes the one of its sprite, not of the rect.
    EXPECT_EQ(top.Size(), Vec2(200, 100));
    EXPECT_THAT(ListSprites("a/"), ElementsAre("a/red", "a/rest"));
    EXPECT_EQ(LoadSprite("absent"), nullptr);
    Draw();
    // Drawn twice, the broken page must still be reported only once.
    Draw();
    // The sprite ends at x 100, and beyond its rect the page is black. Smoothing at the edge would
    // darken the red if it read past the rect.
    EXPECT_THAT(At(98, 0), IsColor(255, 0, 0)) << "a stretched sprite doesn't take in its neighbour";
    EXPECT_THAT(TakeProblems().missing, ElementsAre(HasSubstr("absent"), HasSubstr("broken.png")));

    // Both sprites share one page, so the weak pointer taken through a/rest lives on as long as
    // the image holds a/red.
    const std::weak_ptr<Texture> page = LoadSprite("a/rest")->texture;
    ReleaseUnusedResources();
    EXPECT_FALSE(page.expired());
    top.Get<Image>()->SetSprite(nullptr);
    ReleaseUnusedResources();
    EXPECT_TRUE(page.expired());

    std::ostringstream png;
    png << std::ifstream(FileAt("atlases/page.png")).rdbuf();
    EXPECT_EQ(DecodeSprite(png.view(), false)->size, Vec2(540, 960));
    // A picture cut off after 100 bytes gives no sprite at all rather than a part of one.
    EXPECT_EQ(DecodeSprite(png.view().substr(0, 100), false), nullptr);
    EXPECT_EQ(DecodeSprite("", true), nullptr);
}

}  // namespace
}  // namespace lake
