#include "loot/LootDropArea.h"

#include <algorithm>

#include "loot/DropAreaPad.h"
#include "loot/ReqLootVisual.h"
#include "platform/animation/Animator.h"
#include "platform/store/PreferenceStore.h"
#include "ui/FeedbackEffects.h"
#include "ui/GameSounds.h"

namespace {
// Each landing ticks a little higher as the area fills, up to a fifth above the first.
constexpr float kPayTickPitchRise = 0.5f;
}  // namespace

void LootDropArea::Awake() {
    anims = GetComponent<Animator>();
    pad = gameObject->GetComponentInChildren<DropAreaPad>();
}

// A completion cut short by hiding the area is finished when it shows again, so a full payment is
// never lost.
void LootDropArea::OnEnable() {
    if (!isComplete && !reqLootDatas.empty() && AllRequirementsComplete())
        Complete();
}

void LootDropArea::OnDisable() {
    completing_ = false;
}

void LootDropArea::Start() {
    if (!customInit)
        LoadData();
}

void LootDropArea::CustomInit() {
    LoadData();
}

void LootDropArea::SetKey(const std::string& newKey) {
    key = newKey;
}

void LootDropArea::LoadData() {
    isComplete = true;
    for (ReqLootData& reqLootData : reqLootDatas) {
        LoadRequirement(reqLootData);
        if (!reqLootData.complete)
            isComplete = false;
    }
    if (isComplete) {
        onComplete.Invoke();
        if (hideOnComplete) {
            Hide();
            return;
        }
    }
    UpdateLootVisual();
}

// A stored amount outside 0..reqAmount cannot have been paid: it is damaged and counts as nothing paid.
void LootDropArea::LoadRequirement(ReqLootData& reqLootData) {
    if (reqLootData.key.empty())
        reqLootData.key = key + "_currAmount_" + LootData::LootTypeName(reqLootData.lootType);
    int32_t stored = PreferenceStore::GetInt(reqLootData.key, 0);
    if (stored < 0 || stored > reqLootData.reqAmount)
        stored = 0;
    reqLootData.currAmount = stored;
    reqLootData.currAmountForCheck = stored;
    reqLootData.complete = stored == reqLootData.reqAmount;
}

void LootDropArea::AddLoot(LootData::LootType lootType, int32_t amount) {
    for (ReqLootData& reqLootData : reqLootDatas) {
        if (reqLootData.lootType != lootType)
            continue;
        if (reqLootData.complete)
            return;
        int32_t missing = reqLootData.reqAmount - reqLootData.currAmount;
        reqLootData.currAmount += std::clamp(amount, 0, missing);
        reqLootData.complete = reqLootData.currAmount == reqLootData.reqAmount;
        SaveData(reqLootData);
        if (reqLootVisual)
            reqLootVisual->UpdateReqLootVisual(reqLootData);
        ShowProgress();
        GameSounds::Play(GameSounds::Sound::PayTick, 1.0f + kPayTickPitchRise * PaidFraction());
        if (reqLootData.complete)
            CheckForRoomOpen();
    }
}

void LootDropArea::CheckForRoomOpen() {
    if (AllRequirementsComplete())
        Complete();
}

bool LootDropArea::AllRequirementsComplete() const {
    return std::all_of(reqLootDatas.begin(), reqLootDatas.end(),
                       [](const ReqLootData& reqLootData) { return reqLootData.complete; });
}

// A completion already under way is not started again, so the list fires once per payment; a hidden
// area cannot start one and completes when it shows again.
void LootDropArea::Complete() {
    if (!completing_)
        completing_ = StartCoroutine(RoomOpenRoutine()).isRunning();
}

Routine LootDropArea::RoomOpenRoutine() {
    co_await WaitForSeconds(kCompleteDelay);
    completing_ = false;
    GameSounds::Play(GameSounds::Sound::DropAreaComplete);
    FeedbackEffects::Burst(FeedbackEffects::BurstStyle::Sparkle, transform().position());
    if (resetOnComplete)
        ResetDatas();
    isComplete = true;
    onComplete.Invoke();
}

void LootDropArea::SaveData(const ReqLootData& reqLootData) {
    PreferenceStore::SetInt(reqLootData.key, reqLootData.currAmount);
}

void LootDropArea::ResetDatas() {
    for (ReqLootData& reqLootData : reqLootDatas) {
        PreferenceStore::DeleteKey(reqLootData.key);
        reqLootData.currAmount = 0;
        reqLootData.currAmountForCheck = 0;
        reqLootData.complete = reqLootData.reqAmount == 0;
    }
    isComplete = false;
    UpdateLootVisual();
}

void LootDropArea::Hide() {
    SetActive(false);
}

void LootDropArea::SetActive(bool value) {
    gameObject->SetActive(value);
}

void LootDropArea::PlayPulseAnim() {
    if (anims)
        anims->SetTrigger("Pulse");
    if (pad)
        pad->Pulse();
}

void LootDropArea::OnEnter() {
    if (anims)
        anims->SetBool("IsEntered", true);
    if (pad)
        pad->SetEntered(true);
}

void LootDropArea::OnExit() {
    if (anims)
        anims->SetBool("IsEntered", false);
    if (pad)
        pad->SetEntered(false);
}

void LootDropArea::UpdateLootVisual() {
    reqLootVisual = gameObject->GetComponentInChildren<ReqLootVisual>();
    if (reqLootVisual)
        reqLootVisual->SetData(reqLootDatas);
    ShowProgress();
}

// Every requirement weighs the same, so 500 coins do not drown out the one key beside them.
float LootDropArea::PaidFraction() const {
    float sum = 0.0f;
    for (const ReqLootData& reqLootData : reqLootDatas) {
        sum += reqLootData.reqAmount > 0
                   ? static_cast<float>(reqLootData.currAmount) / static_cast<float>(reqLootData.reqAmount)
                   : 1.0f;
    }
    return reqLootDatas.empty() ? 1.0f : sum / static_cast<float>(reqLootDatas.size());
}

void LootDropArea::ShowProgress() {
    if (pad)
        pad->SetProgress(PaidFraction());
}
