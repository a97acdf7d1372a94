#pragma once

#include "services/update_service.hpp"

namespace velarion {

/// Asks the store for a newer version of the game, and has it installed if there is one.
class inAppUpdate : public Component {
private:
    void start() override { startRoutine(CheckForUpdate()); }

    Routine CheckForUpdate();
    Routine StartImmediateUpdate(UpdateInfo info, UpdateOptions options);

    UpdateService& appUpdateManager = engine().service<UpdateService>();
};

}  // namespace velarion
