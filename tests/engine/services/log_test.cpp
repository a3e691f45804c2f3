#include "engine/services/log.hpp"

#include <gtest/gtest.h>

#include "engine/services/ads.hpp"

namespace log_test {

/// The log and the advert recorder keep a bounded tail: what nobody takes
/// goes, oldest first, and what is taken later is still the newest lines.
TEST(Records, KeepABoundedTailAndStillHandOutWhatIsNew) {
    engine::Log log;
    engine::RecordingAds ads;
    log.setLimit(8);
    ads.setLimit(8);
    for (int i = 0; i < 1000; ++i) {
        log.write("line " + std::to_string(i));
        ads.showBanner();
    }
    EXPECT_LE(log.all().size(), 8u);
    EXPECT_LE(ads.all().size(), 8u);
    EXPECT_EQ(log.all().back(), "line 999");
    const auto lines = log.takeNew();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "line 999");
    EXPECT_EQ(ads.takeNew().size(), ads.all().size());
    log.write("after");
    EXPECT_EQ(log.takeNew(), std::vector<std::string>{"after"});
    ads.showMrec();
    const auto reqs = ads.takeNew();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].kind, "mrec");
}

} // namespace log_test
