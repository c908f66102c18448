// The bake's budget: geometry that would cost minutes and gigabytes is refused before Recast runs,
// naming what is too large; ordinary geometry is well inside it.
#include <gtest/gtest.h>

#include "platform/navigation/BakedNavMesh.h"
#include "platform/navigation/NavMeshBakeBudget.h"

namespace {
NavMeshGeometry Slabs(float side, int count) {
  NavMeshGeometry g;
  for (int i = 0; i < count; ++i) g.AddBox({0, 3.f * i, 0}, {side, 1, side});
  return g;
}

TEST(NavMeshBakeBudget, StackedSlabsAreRefusedBeforeTheBakeAndOneSlabIsNot) {
  std::string error;
  EXPECT_EQ(BakedNavMesh::Bake(Slabs(380, 21), {}, error), nullptr);
  EXPECT_EQ(error.rfind("the bake would be too large: ", 0), 0u) << error;
  EXPECT_NE(error.find("layers (at most 16)"), std::string::npos) << error;

  const NavMeshBakeCost one = NavMeshBakeBudget::Estimate(Slabs(380, 1), {});
  EXPECT_EQ(NavMeshBakeBudget::Excess(one), "");
  EXPECT_EQ(one.layers, 3);  // a top, a bottom and the outline's share
}

TEST(NavMeshBakeBudget, AGridTooWideIsRefusedByItsColumns) {
  const NavMeshBakeCost cost = NavMeshBakeBudget::Estimate(Slabs(1000, 1), {});
  EXPECT_NE(NavMeshBakeBudget::Excess(cost).find("grid columns (at most 4000000)"), std::string::npos);
}

TEST(NavMeshBakeBudget, TheEstimateCoversWhatASmallFloorReallyBakes) {
  const NavMeshBakeCost cost = NavMeshBakeBudget::Estimate(Slabs(20, 1), {});
  EXPECT_EQ(cost.columns, 102 * 102);
  EXPECT_GE(cost.spans, 2 * 100 * 100);  // its top and its bottom over every column
  std::string error;
  EXPECT_NE(BakedNavMesh::Bake(Slabs(20, 1), {}, error), nullptr) << error;
}
}  // namespace
