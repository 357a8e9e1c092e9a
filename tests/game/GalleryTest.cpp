/*
 * Tours the game's screens once per language and expects no faults, with a fresh data folder each
 * time so that no tour starts from another's save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gallery/Tour.h"
#include "support/TempFolder.h"

namespace lake {
namespace {

class GalleryTest : public testing::TestWithParam<std::string> {};

TEST_P(GalleryTest, EveryScreenIsReachedAndEveryTextFits) {
    const TempFolder folder;
    EXPECT_THAT(TourScreens({.dataFolder = folder.Path(), .language = GetParam()}, "").faults, testing::IsEmpty());
}

// The language code becomes the test's name, so a failure tells which translation it concerns.
INSTANTIATE_TEST_SUITE_P(Languages, GalleryTest, testing::Values("en", "de", "es", "fr", "ja", "pt", "ru"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace lake
