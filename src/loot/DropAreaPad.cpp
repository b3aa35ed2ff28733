/*
 * Each call drives one optional part of the pad and does nothing when that part is not set.
 */
#include "loot/DropAreaPad.h"

#include "components/ScalePunch.h"
#include "platform/math/MathUtil.h"
#include "platform/render/MeshRenderer.h"

void DropAreaPad::Pulse() {
    if (punch)
        punch->Punch(kPulseStrength);
}

void DropAreaPad::SetProgress(float fraction) {
    // A fraction beyond the range, such as 1.2, shows as a full pad.
    if (fill)
        fill->material().SetFloat(Material::kFillAmount, MathUtil::Clamp01(fraction));
}

void DropAreaPad::SetEntered(bool entered) {
    if (face)
        face->material().color = entered ? enteredFaceColour : faceColour;
}
