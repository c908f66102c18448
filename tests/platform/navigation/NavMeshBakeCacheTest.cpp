#include "NavFixture.h"

// A new bake is made while the service still holds the old mesh, so without the cache even equal
// inputs would give a mesh at another address.
TEST_F(NavTest, BakingTheSameInputsAgainReusesTheMeshOtherInputsGetTheirOwn) {
  const BakedNavMesh* first = nav().bakedMesh();
  int polygons = nav().polygonCount();
  ASSERT_TRUE(nav().Bake(SplitFloorWithIsland()));
  EXPECT_EQ(nav().bakedMesh(), first);
  EXPECT_EQ(nav().polygonCount(), polygons);

  NavMeshGeometry moved = SplitFloorWithIsland();
  moved.vertices[0].x += 0.5f;
  ASSERT_TRUE(nav().Bake(moved));
  EXPECT_NE(nav().bakedMesh(), first);
  NavMeshBuildSettings wider;
  wider.agentRadius = 0.6f;
  ASSERT_TRUE(nav().Bake(SplitFloorWithIsland(), wider));
  EXPECT_NE(nav().bakedMesh(), first);

  ASSERT_TRUE(nav().Bake(SplitFloorWithIsland()));
  EXPECT_EQ(nav().bakedMesh(), first);
}
