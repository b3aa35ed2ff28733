#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "loot/LineExchangeStedData.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

// A machine built from a row of drop areas, one per step, paid one after another. Each paid step
// (CompleteStep) sends the line object on to that step's point; reaching the last point finishes the
// line, and collecting what it gives (OnLootCollected) starts it again. The step reached is saved under
// key + "step", and with a limit the lines completed under key + "limit".
class LineExchanger : public Component {
  public:
    // The line object has arrived once its squared distance to the point is below this.
    static constexpr float kArrivedSquaredDistance = 1e-10f;

    std::string key;
    std::vector<LineExchangeStedData> lineExchangeStedDatas;
    Transform* startLinePointTransform = nullptr;
    GameObject* lineObj = nullptr;
    float lineSpeed = 4.0f;
    EventList<> onFinished;
    EventList<> onLootCollected;
    bool hasLimit = false;
    int32_t limitAmount = 0;

    int32_t processStep = 0;  // the step the line object has reached
    int32_t currStep = 0;     // the step paid so far
    bool isOnLastStep = false;
    bool isFinished = false;
    bool isOnLimit = false;
    int32_t limitedAmount = 0;
    bool started = false;

    void Start() override;
    void Update() override;
    void CompleteStep(int32_t step);
    void OnLootCollected();

    std::string StepKey() const { return key + "step"; }
    std::string LimitKey() const { return key + "limit"; }
    int32_t StepCount() const { return static_cast<int32_t>(lineExchangeStedDatas.size()); }

  private:
    void LoadStep();
    void SaveStep() const;
    void RecomputeFinished();
    void PlaceLineObject();
    void ShowCurrentStepArea();
    void HideAllAreas();
    void ArriveAtStep();
};
