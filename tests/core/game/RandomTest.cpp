#include <gtest/gtest.h>

#include <cmath>

#include "core/game/Random.h"

namespace {

class Fixed final : public Random {
  public:
    explicit Fixed(double r) : m_r(r) {}
    double next() override { return m_r; }

  private:
    double m_r;
};

}  // namespace

// The largest r below 1 makes r * n + a round up to b + 1 for several of the game's
// ranges (1..4 would give frosty, 7..12 a thirteenth slot); every draw stays in range.
TEST(RandomDraw, StaysWithinItsRangeAtBothEnds) {
    const struct {
        int a;
        int b;
    } ranges[] = {{1, 4}, {1, 8}, {1, 2},  {2, 5}, {2, 9}, {3, 5},  {6, 8}, {7, 12},
                  {0, 4}, {1, 9}, {1, 11}, {0, 1}, {1, 3}, {1, 10}, {1, 5}, {0, 2}};
    Fixed lowest(0.0);
    Fixed highest(std::nextafter(1.0, 0.0));
    for (const auto& range : ranges) {
        SCOPED_TRACE(testing::Message() << range.a << ".." << range.b);
        EXPECT_EQ(lowest.draw(range.a, range.b), range.a);
        EXPECT_EQ(highest.draw(range.a, range.b), range.b);
    }
}
