/*
 * Carries a line object from point to point as steps are paid and keeps the progress in the
 * preference store. CompleteStep sets currStep, Update then moves the object until ArriveAtStep
 * brings processStep level with it, and OnLootCollected puts both back to 0. Update does nothing
 * until Start has restored the saved state and set started.
 */
#include "loot/LineExchanger.h"

#include <algorithm>
#include <glm/gtx/norm.hpp>

#include "loot/LootDropArea.h"
#include "platform/math/MathUtil.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"

void LineExchanger::Start() {
    if (hasLimit)
        limitedAmount = std::max(0, PreferenceStore::GetInt(LimitKey(), 0));
    isOnLimit = limitedAmount >= limitAmount;
    // The step is loaded first because the flags and the placing below are worked out from it. A
    // line saved at its last step counts as finished here, so onFinished fires at start-up too.
    LoadStep();
    isOnLastStep = currStep >= StepCount();
    RecomputeFinished();
    PlaceLineObject();
    ShowCurrentStepArea();
    started = true;
}

// A saved step beyond the line is damaged and counts as the line's start.
void LineExchanger::LoadStep() {
    const int32_t saved = PreferenceStore::GetInt(StepKey(), 0);
    currStep = saved >= 0 && saved <= StepCount() ? saved : 0;
    processStep = currStep;
}

void LineExchanger::SaveStep() const {
    PreferenceStore::SetInt(StepKey(), currStep);
}

void LineExchanger::RecomputeFinished() {
    isFinished = isOnLastStep;
    if (isFinished)
        onFinished.Invoke();
}

void LineExchanger::PlaceLineObject() {
    if (!lineObj)
        return;
    // Step n rests at entry n - 1: with currStep 2 of 3 the object goes to entry 1. Step 0 has no
    // entry, so it must take the start point.
    const bool atStart = currStep == 0 || isFinished;
    const Transform* point =
        atStart ? startLinePointTransform
                : lineExchangeStedDatas[static_cast<size_t>(currStep - 1)].linePointTransform;
    if (point)
        lineObj->transform.SetPosition(point->position());
    lineObj->SetActive(!atStart);
}

void LineExchanger::ShowCurrentStepArea() {
    // When currStep equals StepCount() no index matches, so a finished line shows no area.
    for (int32_t step = 0; step < StepCount(); ++step) {
        if (LootDropArea* area = lineExchangeStedDatas[static_cast<size_t>(step)].lootDropArea)
            area->SetActive(step == currStep && !isOnLimit);
    }
}

void LineExchanger::HideAllAreas() {
    for (LineExchangeStedData& step : lineExchangeStedDatas) {
        if (step.lootDropArea)
            step.lootDropArea->SetActive(false);
    }
}

void LineExchanger::Update() {
    if (!started || isOnLimit || isFinished || currStep <= 0 || processStep >= currStep || !lineObj)
        return;
    const Transform* point = lineExchangeStedDatas[static_cast<size_t>(currStep - 1)].linePointTransform;
    if (!point)
        return;
    lineObj->SetActive(true);
    const glm::vec3 target = point->position();
    const glm::vec3 moved =
        MathUtil::MoveTowards(lineObj->transform.position(), target, lineSpeed * Time::deltaTime());
    lineObj->transform.SetPosition(moved);
    if (glm::length2(moved - target) < kArrivedSquaredDistance)
        ArriveAtStep();
}

void LineExchanger::ArriveAtStep() {
    processStep = currStep;
    isOnLastStep = currStep >= StepCount();
    // The flags are settled before onEndLine fires, so its listeners see the new state; on the
    // last step onFinished comes first.
    RecomputeFinished();
    HideAllAreas();
    lineExchangeStedDatas[static_cast<size_t>(currStep - 1)].onEndLine.Invoke();
    if (!isFinished)
        return;
    if (startLinePointTransform)
        lineObj->transform.SetPosition(startLinePointTransform->position());
    lineObj->SetActive(false);
}

// A step outside the line names no step and is ignored.
void LineExchanger::CompleteStep(int32_t step) {
    if (step < 0 || step > StepCount())
        return;
    currStep = step;
    // Judged by the step reached, not the step paid, so the line is not finished while the object
    // is still travelling.
    isOnLastStep = processStep >= StepCount();
    SaveStep();
    HideAllAreas();
}

void LineExchanger::OnLootCollected() {
    onLootCollected.Invoke();
    ++limitedAmount;
    if (hasLimit)
        PreferenceStore::SetInt(LimitKey(), limitedAmount);
    // With a limit of 3 and 2 lines done, this collection makes 3, and ShowCurrentStepArea below
    // then leaves every area hidden.
    isOnLimit = limitedAmount >= limitAmount;
    for (LineExchangeStedData& step : lineExchangeStedDatas) {
        if (step.lootDropArea)
            step.lootDropArea->ResetDatas();
    }
    processStep = currStep = 0;
    SaveStep();
    isOnLastStep = currStep >= StepCount();
    RecomputeFinished();
    ShowCurrentStepArea();
}
