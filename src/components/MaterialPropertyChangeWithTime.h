#pragma once

#include <string>
#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

class Material;

// Changes floats of its object's material over time, each along its own curve (a pad that glows up when
// paid, a sign that fades in), then fires `onComplete`. Content starts it through an event list.
class MaterialPropertyChangeWithTime : public Component {
  public:
    struct MaterialPropertyFloatData {
        std::string name;
        float startValue = 0.0f;
        float endValue = 1.0f;
        float time = 1.0f;  // seconds
        AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    std::vector<MaterialPropertyFloatData> materialPropertyFloatDatas;
    EventList<> onComplete;
    bool updatedMaterial = false;  // the renderer already has its own material

    void BeginPropertiesChange();
    void BeginWithCustomSettings(const MaterialPropertyFloatData& materialPropertyFloatData);
    // Ends every change under way where it stands; `onComplete` does not fire for them.
    void StopAll();

  private:
    void Begin(std::vector<MaterialPropertyFloatData> entries);
    Routine ChangeProperties(std::vector<MaterialPropertyFloatData> entries);
};
