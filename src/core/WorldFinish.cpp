/*
 * Forwards the finish to PlayerFinishActions, or does nothing without one.
 */
#include "core/WorldFinish.h"

#include "player/PlayerFinishActions.h"

void WorldFinish::Finish() {
    if (PlayerFinishActions::instance)
        PlayerFinishActions::instance->DoFinishAction(finishActionID);
}
