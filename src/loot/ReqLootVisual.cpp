/*
 * Shows a drop area's requirements on the labels below this object. The first SetData takes the
 * labels and pairs them with the requirements by index, then writes kinds and amounts.
 * UpdateReqLootVisual finds labels by kind, so it relies on SetData having set the kinds before.
 */
#include "loot/ReqLootVisual.h"

#include "loot/DropAreaLootVisual.h"
#include "loot/LootController.h"

void ReqLootVisual::SetData(const std::vector<LootDropArea::ReqLootData>& reqLootDatas) {
    // An empty requirement list leaves this list empty, so the next call takes the labels again.
    if (dropAreaLootVisuals.empty())
        TakeLabels(reqLootDatas);
    for (size_t i = 0; i < reqLootDatas.size() && i < dropAreaLootVisuals.size(); ++i) {
        DropAreaLootVisual* label = dropAreaLootVisuals[i];
        if (!label)
            continue;
        label->lootType = reqLootDatas[i].lootType;
        label->UpdateData(reqLootDatas[i].currAmount, reqLootDatas[i].reqAmount);
    }
}

// Fewer labels than requirements is a content error; the requirements without a label show nothing.
void ReqLootVisual::TakeLabels(const std::vector<LootDropArea::ReqLootData>& reqLootDatas) {
    // Null entries keep the indices in step: three requirements and two labels give two labels and
    // a null, which the readers skip.
    dropAreaLootVisuals.assign(reqLootDatas.size(), nullptr);
    std::vector<DropAreaLootVisual*> labels = gameObject->GetComponentsInChildren<DropAreaLootVisual>();
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i >= reqLootDatas.size()) {
            labels[i]->SetActive(false);
            continue;
        }
        dropAreaLootVisuals[i] = labels[i];
        labels[i]->UpdateSprite(LootController::SpriteOf(reqLootDatas[i].lootType));
        labels[i]->SetActive(true);
    }
}

void ReqLootVisual::UpdateReqLootVisual(const LootDropArea::ReqLootData& reqLootData) {
    for (DropAreaLootVisual* label : dropAreaLootVisuals) {
        if (label && label->lootType == reqLootData.lootType)
            label->UpdateData(reqLootData.currAmount, reqLootData.reqAmount);
    }
}
