#pragma once

#include "services/update_service.hpp"

namespace velarion {

/// Stands in for a store that never has an update.
class LocalStore : public UpdateService {
public:
    Operation requestUpdateInfo() override {
        return std::make_shared<StoreOperation>(StoreOperation{.done = true, .result = UpdateInfo{}});
    }
    Operation startUpdate(UpdateInfo /*info*/, UpdateOptions /*options*/) override {
        return std::make_shared<StoreOperation>(StoreOperation{.done = true});
    }
};

}  // namespace velarion
