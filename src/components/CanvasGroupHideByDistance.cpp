/*
 * Writes the value inverted as opacity, so 0.25 gives 0.75, as long as there is a group.
 */
#include "components/CanvasGroupHideByDistance.h"

#include "platform/ui/CanvasGroup.h"

void CanvasGroupHideByDistance::ApplyValue(float value) {
    if (CanvasGroup* group = canvasGroup.get())
        group->alpha = 1.0f - value;
}
