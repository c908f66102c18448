// Item pictures are rendered from the item's own parts: the part shows in its colour where it
// sits, the tile's corners stay clear.
#include <gtest/gtest.h>

#include "scenes/menus/ItemPicture.h"

namespace {
// Texels of `picture` close to `c` within the rows [top, bottom) as fractions of the side.
int CountNear(const SpritePixels& picture, Color c, float top, float bottom) {
  int n = 0;
  for (int y = static_cast<int>(top * kPictureSide); y < static_cast<int>(bottom * kPictureSide); ++y)
    for (int x = 0; x < kPictureSide; ++x) {
      const auto* p = &picture.rgba[static_cast<size_t>((y * kPictureSide + x) * 4)];
      if (p[3] == 255 && p[0] > c.r * 255 * 0.35f && p[1] < 60 && p[2] < 60) ++n;
    }
  return n;
}
}  // namespace

TEST(ItemPictureTest, APartShowsInItsColourWhereItSits) {
  struct Case {
    int category;
    Vector3 position;
    bool upper;  // the part is in the upper half of the picture
  };
  for (const Case& c : {Case{3, {0, 0.3f, 0}, true}, Case{3, {0, -0.05f, 0.25f}, false}, Case{1, {0, 1.3f, 0.3f}, true},
                        Case{1, {0, 0.35f, 0.3f}, false}}) {
    CatalogItem item;
    item.parts.push_back({MeshKind::Box, Vector3(0.15f), c.position, {0.9f, 0.1f, 0.1f}});
    const auto picture = RenderItemPicture(c.category, item);
    ASSERT_EQ(picture->rgba.size(), static_cast<size_t>(kPictureSide * kPictureSide * 4));
    const int top = CountNear(*picture, {0.9f, 0.1f, 0.1f}, 0, 0.5f);
    const int bottom = CountNear(*picture, {0.9f, 0.1f, 0.1f}, 0.5f, 1);
    EXPECT_GT(c.upper ? top : bottom, 100) << c.category << " at y " << c.position.y;
    EXPECT_EQ(c.upper ? bottom : top, 0) << c.category << " at y " << c.position.y;
  }
  const auto plain = RenderItemPicture(3, CatalogItem{});
  EXPECT_EQ(CountNear(*plain, {0.9f, 0.1f, 0.1f}, 0, 1), 0);
  EXPECT_EQ(plain->rgba[3], 0) << "the tile's corner is clear";
  EXPECT_EQ(plain->rgba[static_cast<size_t>((kPictureSide / 2 * kPictureSide + kPictureSide / 2) * 4 + 3)], 255);
}
