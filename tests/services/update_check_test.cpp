/*
 * Checks that the menu asks the store about an update each time it opens, and starts one only when
 * the answer says it is available. The store keeps a pointer to the operation it hands out, so the
 * test can finish it by writing to the shared object, which the game sees in later frames.
 */
#include "services/update_service.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

class RecordingStore : public UpdateService {
public:
    Operation requestUpdateInfo() override { return query = std::make_shared<StoreOperation>(); }
    Operation startUpdate(UpdateInfo /*info*/, UpdateOptions options) override {
        started.push_back(options);
        return std::make_shared<StoreOperation>();
    }

    std::shared_ptr<StoreOperation> query;
    std::vector<UpdateOptions> started;
};

using UpdateCheck = MenuTest;

TEST_F(UpdateCheck, EveryEntryAsksAndOnlyAnAvailableUpdateStartsTheImmediateFlow) {
    auto& shop = replaceService<RecordingStore>();
    using Answer = std::optional<UpdateInfo>;
    for (const Answer& answer : {Answer(), Answer({.available = false}), Answer({.available = true})}) {
        openMenu();
        step(10);
        // Nothing may start while the question is open. In the later rounds this also shows that
        // the earlier answers started nothing.
        EXPECT_TRUE(shop.started.empty());
        *shop.query = {.done = true, .result = answer};
        step(10);
    }
    ASSERT_EQ(shop.started.size(), 1U);
    EXPECT_TRUE(shop.started[0].immediate);
    EXPECT_FALSE(shop.started[0].allowAssetPackDeletion);
}

}  // namespace
}  // namespace velarion
