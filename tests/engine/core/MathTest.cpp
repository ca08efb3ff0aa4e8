/*
 * Checks the matrices that place objects: the order in which a TRS matrix applies its parts, and
 * its inverse. Rotation is first tested alone, with no move and unit scale, then together with
 * both. Results are compared by distance, because turning by degrees leaves rounding errors.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include "engine/core/VectorNear.h"
#include "support/CaseName.h"

namespace engine {
namespace {

using test::VectorNear;

// `euler` holds degrees about x, y and z. The stream operator gives gtest a readable name to
// print.
struct TurnCase {
  const char* name;
  Vector3 euler;
  Vector3 point;
  Vector3 expected;
  friend std::ostream& operator<<(std::ostream& os, const TurnCase& c) { return os << c.name; }
};

class MatrixTRSRotation : public ::testing::TestWithParam<TurnCase> {};

TEST_P(MatrixTRSRotation, TurnsAboutZThenXThenY) {
  const TurnCase& c = GetParam();
  EXPECT_TRUE(VectorNear(Matrix4::TRS({}, c.euler, Vector3::One()).MultiplyPoint(c.point), c.expected)) << c.name;
}

// In "z then x" the point (1, 0, 0) goes to (0, 1, 0) about z, then to (0, 0, 1) about x. With x
// first it would stay put and end at (0, 1, 0).
INSTANTIATE_TEST_SUITE_P(Cases, MatrixTRSRotation,
                         ::testing::Values(TurnCase{"z 90 on x", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                                           TurnCase{"z 90 on y", {0, 0, 90}, {0, 1, 0}, {-1, 0, 0}},
                                           TurnCase{"z minus 90 on x", {0, 0, -90}, {1, 0, 0}, {0, -1, 0}},
                                           TurnCase{"x 90 on y", {90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                           TurnCase{"y 90 on z", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                                           // Only the order z, x, y gives these two.
                                           TurnCase{"z then x", {90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
                                           TurnCase{"x then y", {90, 90, 0}, {0, 1, 0}, {1, 0, 0}}),
                         test::ByName);

// (1, 1, 0) is scaled to (2, 3, 0), turned to (-3, 2, 0), then moved to (7, 7, 0).
TEST(Matrix4, TRSScalesThenTurnsThenMoves) {
  const Matrix4 m = Matrix4::TRS({10, 5, 0}, {0, 0, 90}, {2, 3, 1});
  EXPECT_TRUE(VectorNear(m.MultiplyPoint({1, 1, 0}), {10 - 3, 5 + 2, 0}));
  EXPECT_TRUE(VectorNear(m.MultiplyVector({1, 0, 0}), {0, 2, 0})) << "vectors are not moved";
}

TEST(Matrix4, InverseAffineUndoesTheMatrix) {
  // Uneven scale and turns about three axes: a mere transpose would not invert this matrix.
  const Matrix4 m = Matrix4::TRS({3, -4, 2}, {10, 20, 30}, {2, 0.5f, 4});
  const Matrix4 inv = m.InverseAffine();
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-7, 0.5f, 9)}) {
    EXPECT_TRUE(VectorNear(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f));
    EXPECT_TRUE(VectorNear(m.MultiplyPoint(inv.MultiplyPoint(p)), p, 1e-4f));
  }
  const Matrix4 id = m * inv;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id.at(r, c), r == c ? 1.0f : 0.0f, 1e-5f) << r << "," << c;
}

}  // namespace
}  // namespace engine
