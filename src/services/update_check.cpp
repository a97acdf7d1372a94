/*
 * Handles an update in two routines that wait frame by frame on the store: a query, then the
 * installation if an update is available.
 */
#include "services/update_check.hpp"

namespace velarion {

Routine inAppUpdate::CheckForUpdate() {
    const UpdateService::Operation query = appUpdateManager.requestUpdateInfo();
    while (!query->done) co_await nextFrame();
    // A failed query leaves the result empty, so that is tested before it is read.
    if (!query->result || !query->result->available) co_return;
    startRoutine(StartImmediateUpdate(*query->result, {.immediate = true, .allowAssetPackDeletion = false}));
}

Routine inAppUpdate::StartImmediateUpdate(UpdateInfo info, UpdateOptions options) {
    const UpdateService::Operation flow = appUpdateManager.startUpdate(info, options);
    while (!flow->done) co_await nextFrame();
}

}  // namespace velarion
